#include "content/prefabs/TutorialPrefabs.h"

#include <string>

#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "presentation/tutorial/TutorialController.h"
#include "presentation/tutorial/TutorialLessonBox.h"

namespace content {

namespace {

namespace ui = platform::ui;
using engine::GameObject;
using game::TutorialController;

// Above the note heads (21) and their splashes (25), below the lesson's raised note.
constexpr int kMarkerOrder = 40;
// Above the HUD's canvas.
constexpr int kLessonCanvasOrder = 60;

// The picture "UI/<art>" at 100 pixels a unit, pivoted at `pivot`.
void BuildMarker(GameObject& root, const std::string& art, engine::Vector2 pivot) {
    auto texture = engine::Resources::Load<engine::Texture2D>("UI/" + art);
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = kMarkerOrder;
    if (!texture) return;
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    renderer->sprite = engine::Sprite::Create(texture, whole, pivot);
    renderer->sprite->name = art;
}

void BuildLessonBox(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({720, 1280});
    root.AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root.AddComponent<engine::Canvas>()->sortingOrder = kLessonCanvasOrder;
    auto* box = root.AddComponent<game::TutorialLessonBox>();
    box->dialogTextId = TutorialController::kLessonPrefab;

    // Takes a tap anywhere; the lesson sits in the upper half, away from the lanes.
    ui::Image(ui::Stretched("Screen", rect), engine::Color(0, 0, 0, 0.25f));
    engine::Image* card =
        parts::Picture("Card", rect, TutorialController::kLessonPrefab, {0.5f, 1}, {0, -360});
    engine::Transform* c = card->transform();
    box->speakerText = parts::Label("Speaker", c, "", 30, {0.5f, 1}, {0, -38}, {600, 56});
    box->speakerText->fontStyle = engine::FontStyle::Bold;
    box->lessonText = parts::Label("Lesson", c, "", 32, {0.5f, 0.5f}, {0, -14}, {600, 170});
    parts::Label("Hint", c, "Tap to go on", 22, {0.5f, 0}, {0, 30}, {600, 36}, engine::Color(1, 1, 1, 0.7f));
    root.SetActive(false);
}

}  // namespace

void RegisterTutorialPrefabs() {
    engine::Resources::RegisterPrefab(TutorialController::kHandPrefab, [](GameObject& root) {
        BuildMarker(root, TutorialController::kHandPrefab, {0.5f, 1.0f});
    });
    engine::Resources::RegisterPrefab(TutorialController::kWarningPrefab, [](GameObject& root) {
        BuildMarker(root, TutorialController::kWarningPrefab, {0.5f, 0.5f});
    });
    engine::Resources::RegisterPrefab(TutorialController::kLessonPrefab, BuildLessonBox);
}

void AddTutorial(GameObject& stage) {
    GameObject::Create("Tutorial", stage.transform())->AddComponent<TutorialController>();
}

}  // namespace content
