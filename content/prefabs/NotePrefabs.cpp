#include "content/prefabs/NotePrefabs.h"

#include <memory>
#include <string>
#include <vector>

#include "chart/BoxBase.h"
#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "modes/taparea/TapAreaController.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/triggers/DoTrigger.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/TouchEffect.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;

constexpr const char* kSkins[] = {"default", "neon"};
constexpr float kHeadUnits = 1.4f;  // a head fills most of its lane
constexpr float kLineWidth = 0.6f;  // the hold line's width in world units
constexpr int kHeadOrder = 21, kLineOrder = 19, kReceptorOrder = 10, kSplashOrder = 25;

// A picture of the skin at a density that draws it `units` wide (before the template's scale).
std::shared_ptr<Sprite> Picture(const std::string& skin, const std::string& file, float units = 0.0f,
                                engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = engine::Resources::Load<engine::Texture2D>("Notes/" + skin + "/" + file);
    if (!texture) return nullptr;
    const float w = static_cast<float>(texture->width());
    auto sprite = Sprite::Create(texture, {0, 0, w, static_cast<float>(texture->height())}, pivot,
                                 units > 0.0f ? w / units : 100.0f);
    sprite->name = file;
    return sprite;
}

SpriteRenderer* AddRenderer(const char* name, engine::Transform* parent, int order) {
    auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
    r->sortingOrder = order;
    return r;
}

// Heads of both sides for the four lanes, `units` wide.
void Heads(game::BoxBase& note, const std::string& skin, float units) {
    for (int lane = 0; lane < 4; ++lane) {
        const std::string l = std::to_string(lane);
        note.iconSpriteList.push_back(Picture(skin, "note" + l, units));
        note.iconSpriteListOpponent.push_back(Picture(skin, "note" + l + "_opponent", units));
    }
}

// Notes fall, so a hold line grows up from its head (pivot on its bottom edge) and is one unit
// long before the note scales it to its length; its cap is drawn turned over, because the note
// turns the cap's scale over for falling notes.
SpriteRenderer* HoldLine(const char* name, engine::Transform* parent) {
    auto* line = AddRenderer(name, parent, kLineOrder);
    line->drawMode = engine::SpriteDrawMode::Sliced;
    line->size = {kLineWidth, 1.0f};
    return line;
}

void BuildShortNote(GameObject& root, const std::string& skin) {
    root.name = "ShortNote";
    auto* note = root.AddComponent<game::BoxBase>();
    // The note's scale is the box size: heads are drawn at a size that comes out kHeadUnits wide.
    Heads(*note, skin, kHeadUnits / game::GameConfig::boxSize);
    note->icon = AddRenderer("icon", root.transform(), kHeadOrder);
    note->icon->sprite = note->iconSpriteList[0];
}

void BuildLongNote(GameObject& root, const std::string& skin) {
    root.name = "LongNote";
    auto* note = root.AddComponent<game::BoxBase>();
    Heads(*note, skin, kHeadUnits);
    for (int lane = 0; lane < 4; ++lane) {
        const std::string l = std::to_string(lane);
        note->lineSpriteList.push_back(Picture(skin, "hold" + l, 0, {0.5f, 0.0f}));
        note->lineSpriteListOpponent.push_back(Picture(skin, "hold" + l + "_opponent", 0, {0.5f, 0.0f}));
        note->lineEndSpriteList.push_back(Picture(skin, "holdend" + l, kLineWidth, {0.5f, 0.0f}));
        note->lineEndSpriteListOpponent.push_back(
            Picture(skin, "holdend" + l + "_opponent", kLineWidth, {0.5f, 0.0f}));
    }
    note->icon = AddRenderer("icon", root.transform(), kHeadOrder);
    note->line = HoldLine("line", root.transform());
    note->lineObj = note->line->gameObject();
    note->lineEnd = AddRenderer("end", note->lineObj->transform(), kLineOrder);
    note->lineEnd->flipY = true;
    note->lineClone = HoldLine("held", root.transform());
    note->cloneLineObj = note->lineClone->gameObject();
    note->lineCloneEnd = AddRenderer("heldEnd", note->cloneLineObj->transform(), kLineOrder);
    note->lineCloneEnd->flipY = true;
    note->cloneLineObj->SetActive(false);
    note->icon->sprite = note->iconSpriteList[0];
}

// A receptor flashes its pressed picture and settles back on its resting one.
// The receptors are the tap area's first layer group, which the modes move in front of the notes.
void BuildTapArea(GameObject& root, const std::string& skin) {
    root.name = "TapArea";
    auto* layers = root.AddComponent<game::TapAreaController>();
    for (int lane = 0; lane < 4; ++lane) {
        const std::string l = std::to_string(lane);
        auto* receptor = AddRenderer(("receptor" + l).c_str(), root.transform(), kReceptorOrder);
        layers->sNotesLayer1.emplace_back(receptor);
        receptor->transform()->SetLocalPosition({LaneX(lane), 0, 0});
        receptor->sprite = Picture(skin, "receptor" + l + "_idle");
        auto* anim = receptor->gameObject()->AddComponent<game::ImageAnimate>();
        anim->spriteList = {Picture(skin, "receptor" + l + "_pressed"),
                            Picture(skin, "receptor" + l + "_glow"), receptor->sprite};
        anim->timeChange = 0.05f;
        anim->isLoop = false;
        anim->autoPlay = false;
    }
}

}  // namespace

// The lane's splash: shown and played when the hit effect fires for its lane, hidden once played.
class SplashTrigger : public engine::ComponentOf<SplashTrigger, game::DoTrigger> {
  public:
    engine::Ref<game::ImageAnimate> animation;
    engine::Ref<SpriteRenderer> picture;

    void Trigger() override {
        if (!animation || !picture) return;
        picture->SetEnabled(true);
        animation->UpdateSprite(0);
        animation->Play();
    }
    void Update() override {
        if (animation && picture && picture->enabled() && !animation->isPlaying()) picture->SetEnabled(false);
    }
};

namespace {

void BuildHitEffect(GameObject& root, const std::string& skin) {
    root.name = "HitEffect";
    auto* effect = root.AddComponent<game::TouchEffect>();
    effect->id = skin + "-splash";
    effect->time = 0.3f;
    for (int lane = 0; lane < 4; ++lane) {
        const std::string l = std::to_string(lane);
        auto* splash = AddRenderer(("splash" + l).c_str(), root.transform(), kSplashOrder);
        auto* anim = splash->gameObject()->AddComponent<game::ImageAnimate>();
        for (int frame = 0; frame < 6; ++frame)
            anim->spriteList.push_back(Picture(skin, "splash" + l + "_" + std::to_string(frame)));
        anim->timeChange = 0.04f;
        anim->isLoop = false;
        anim->autoPlay = false;
        splash->sprite = anim->spriteList[0];
        splash->SetEnabled(false);
        auto* trigger = splash->gameObject()->AddComponent<SplashTrigger>();
        trigger->animation = anim;
        trigger->picture = splash;
        effect->listTrigger.emplace_back(trigger);
    }
}

}  // namespace

float LaneX(int lane) {
    return (static_cast<float>(lane) - 1.5f) * kLaneSpacing;
}

std::string NotePrefabPath(const std::string& skin, const char* part) {
    return "stage/notes/" + skin + "/" + part;
}

void RegisterNotePrefabs() {
    for (const char* name : kSkins) {
        const std::string skin = name;
        using Builder = void (*)(GameObject&, const std::string&);
        const std::pair<const char*, Builder> parts[] = {{"short", BuildShortNote},
                                                         {"long", BuildLongNote},
                                                         {"tapArea", BuildTapArea},
                                                         {"hitEffect", BuildHitEffect}};
        for (const auto& [part, build] : parts)
            engine::Resources::RegisterPrefab(NotePrefabPath(skin, part),
                                              [skin, builder = build](GameObject& root) { builder(root, skin); });
    }
}

}  // namespace content
