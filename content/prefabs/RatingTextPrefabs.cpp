/*
 * Builds the template for a hit's rating pop-up and registers it as a prefab. The effect component
 * on the root gets references to the pieces it works with: four rating words, a row of digit
 * renderers, the ten digit pictures and a timing label. The pieces hang under one container,
 * stacked with the rating on top, the combo below it and the timing line lowest.
 */
#include "content/prefabs/RatingTextPrefabs.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "presentation/ratings/TextScoreBonusEffect.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;

// The art is drawn for the reference screen; at this density a rating word is 2.2 units wide and
// a digit 0.45, before the match's own scale of 1.3.
constexpr float kPixelsPerUnit = 200.0f;
// Slightly less than a digit's 0.45 width, so neighbouring pictures overlap by 0.03 and the number
// reads as one.
constexpr float kDigitSpacing = 0.42f;
constexpr float kCanvasUnit = 0.01f;  // world units per canvas unit of the timing line
constexpr int kTextOrder = 40;

// Returns null when the texture is missing. Callers store the result as it is, so the piece still
// exists but has nothing to draw.
std::shared_ptr<engine::Sprite> Picture(const std::string& path, const std::string& name) {
    auto texture = engine::Resources::Load<engine::Texture2D>(path);
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::FromTexture(texture, kPixelsPerUnit);
    sprite->name = name;
    return sprite;
}

// Each word is its own object and starts inactive. Showing the container therefore brings up no
// word until one of them is switched on as well.
GameObject* Word(const char* name, const char* file, engine::Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<SpriteRenderer>()->sprite = Picture(std::string("UI/") + file, name);
    go->SetActive(false);
    return go;
}

// The timing line: a label on a small world-space canvas. The label's own scale is the effect's
// to animate, so the canvas above it carries the conversion to world units.
engine::Text* TimingLine(engine::Transform* parent) {
    auto* canvasGo = GameObject::Create("TextCanvas", parent);
    auto* rect = canvasGo->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600, 120});
    rect->SetLocalPosition({0, -0.75f, 0});
    // Turns canvas units into world units: the 600 x 120 canvas covers 6 x 1.2 units before any
    // scale further up. Without it the label would be hundreds of units wide.
    rect->SetLocalScale({kCanvasUnit, kCanvasUnit, 1});
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = kTextOrder;
    auto* label = platform::ui::Text(platform::ui::Rect("MainText", rect, {0.5f, 0.5f}, {0, 0}, {600, 120}), "", 80);
    label->fontStyle = engine::FontStyle::Bold;
    // The resting scale of the label: with the canvas scale above it, the size 80 font comes out
    // at about 80 x 0.5 x 0.01 = 0.4 units.
    label->transform()->SetLocalScale({0.5f, 0.5f, 1});
    return label;
}

void BuildTextScoreBonus(GameObject& root) {
    root.name = "TextScoreBonus";
    auto* effect = root.AddComponent<game::TextScoreBonusEffect>();
    // The tints are stored on the effect and not applied here; the words themselves keep the
    // colours of their art.
    effect->colorEffectPerfect = Color(1.0f, 0.84f, 0.25f);
    effect->colorEffectGood = Color(0.45f, 0.87f, 0.38f);
    effect->colorEffectCool = Color(0.18f, 0.82f, 0.96f);
    effect->colorEffectBad = Color(1.0f, 0.3f, 0.42f);

    auto* container = GameObject::Create("Container", root.transform());
    auto* rating = GameObject::Create("Rating", container->transform());
    rating->transform()->SetLocalPosition({0, 0.55f, 0});
    effect->gTextPerfect = Word("Perfect", "rating_perfect", rating->transform());
    effect->gTextGood = Word("Good", "rating_good", rating->transform());
    effect->gTextCool = Word("Cool", "rating_cool", rating->transform());
    effect->gTextBad = Word("Bad", "rating_bad", rating->transform());

    auto* combo = GameObject::Create("Combo", container->transform());
    combo->transform()->SetLocalPosition({0, -0.15f, 0});
    // Places count from the left. With three places the offsets are -0.42, 0 and 0.42; the 1.0 is
    // the middle index, so another width would need a new centre. The renderers get no sprite
    // here.
    for (int place = 0; place < game::TextScoreBonusEffect::kComboWidth; ++place) {
        auto* digit = GameObject::Create("Digit" + std::to_string(place), combo->transform());
        digit->transform()->SetLocalPosition({(static_cast<float>(place) - 1.0f) * kDigitSpacing, 0, 0});
        effect->numSprites.emplace_back(digit->AddComponent<SpriteRenderer>());
    }
    // The index in this list is the digit's value, so the pictures must be added from 0 to 9. A
    // missing picture still adds a null entry, which keeps the later digits in place.
    for (int d = 0; d < 10; ++d)
        effect->numSpritesSource.push_back(Picture("UI/combo/num" + std::to_string(d), std::to_string(d)));

    effect->container = container;
    effect->ratingContainer = rating;
    effect->comboContainer = combo;
    effect->mainText = TimingLine(container->transform());
    // Only the container is hidden; the root and its effect component stay active.
    container->SetActive(false);
}

}  // namespace

void RegisterRatingTextPrefabs() {
    engine::Resources::RegisterPrefab(RatingTextPrefabs::kTextScoreBonus, BuildTextScoreBonus);
}

}  // namespace content
