#include "content/prefabs/HopPrefabs.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "presentation/widgets/MovingLoop.h"
#include "presentation/widgets/RoundRingEffect.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Drawing order on the road camera: strips under their flash, platforms, icons, rings, the ball.
constexpr int kStripOrder = 0;
constexpr int kFlashOrder = 1;
constexpr int kPlatformOrder = 2;
constexpr int kIconOrder = 3;
constexpr int kShadowOrder = 4;
constexpr int kRingOrder = 5;
constexpr int kBallOrder = 6;

constexpr float kLift = 0.02f;        // pictures lying on a quad sit this far above it
constexpr float kIconScale = 0.85f;   // a note head (1.4 units) inside the platform
constexpr float kMovingRange = 3.0f;  // a moving platform sways this far either side of the road's middle
constexpr float kRingSeconds = 0.8f;
constexpr float kBallLook = 1.4f;     // the ball's picture is this many units across

constexpr const char* kBody = "Body";  // a platform's look, which its animations scale

// Pictures that lie on the road face up.
constexpr Vector3 kFlat{90.0f, 0.0f, 0.0f};

GameObject* Child(const char* name, engine::Transform* parent, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    return go;
}

engine::SpriteRenderer* Picture(GameObject* go, const char* path, int order) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    if (auto texture = engine::Resources::Load<engine::Texture2D>(path)) renderer->sprite = engine::Sprite::FromTexture(texture);
    renderer->sortingOrder = order;
    return renderer;
}

engine::QuadRenderer* Quad(GameObject* go, engine::Vector2 size, int order, std::shared_ptr<engine::Material> material,
                           const char* property = "_Color") {
    auto* quad = go->AddComponent<engine::QuadRenderer>();
    quad->size = size;
    quad->sortingOrder = order;
    quad->sharedMaterial = std::move(material);
    quad->colorProperty = property;
    return quad;
}

// Lies where the ball is when it comes on (a ring taken from its pool at a landing).
class AtBallOnEnable : public engine::ComponentOf<AtBallOnEnable> {
public:
    void OnEnable() override {
        const game::PebblonGameManager* manager = game::PebblonGameManager::ins.get();
        const game::Player* ball = manager ? manager->player.get() : nullptr;
        const engine::Transform* part = ball ? ball->jumpingPart.get() : nullptr;
        if (!part) return;
        const Vector3 at = part->position();
        transform()->SetPosition({at.x, kLift, at.z});
    }
};

// Keeps to the road under the jumping part however high it hops.
class UnderBall : public engine::ComponentOf<UnderBall> {
public:
    engine::Ref<engine::Transform> part;
    void LateUpdate() override {
        const engine::Transform* p = part.get();
        if (!p) return;
        const Vector3 at = p->position();
        transform()->SetPosition({at.x, kLift, at.z});
    }
};

void BuildBall(GameObject& root) {
    root.layer = HopPrefabs::kRoadLayer;
    auto* player = root.AddComponent<game::Player>();
    GameObject* part = Child("JumpingPart", root.transform(), HopPrefabs::kRoadLayer);
    part->tag = "Player";
    part->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    part->AddComponent<engine::Rigidbody>()->isKinematic = true;
    player->jumpingPart = part->transform();
    // The picture stands on the jumping part's point, so the ball sits on a platform it lands on;
    // it is drawn a little larger than the landing test's sphere, to read from the road camera.
    GameObject* look = Child("Look", part->transform(), HopPrefabs::kRoadLayer);
    look->transform()->SetLocalPosition({0.0f, 0.5f * kBallLook, 0.0f});
    look->transform()->SetLocalScale({kBallLook, kBallLook, 1.0f});
    Picture(look, "UI/hop/ball", kBallOrder);

    GameObject* shadow = Child("Shadow", root.transform(), HopPrefabs::kRoadLayer);
    shadow->transform()->SetLocalEulerAngles(kFlat);
    Picture(shadow, "UI/hop/shadow", kShadowOrder);
    shadow->AddComponent<UnderBall>()->part = part->transform();

    GameObject* burst = Child("HitEffect", root.transform(), HopPrefabs::kRoadLayer);
    auto* fx = burst->AddComponent<engine::ParticleSystem>();
    fx->playOnAwake = false;
    fx->duration = 0.2f;
    fx->burstCount = 14;
    fx->startLifetime = 0.35f;
    fx->startSpeed = 5.0f;
    fx->startSize = 0.14f;
    fx->sortingOrder = kRingOrder;
    fx->startColor = engine::MinMaxColor(Color::white(), Color(1.0f, 0.9f, 0.5f));
    player->hitEffect = fx;
}

// One size pulse of the platform's look over `seconds`, through the scales given.
std::shared_ptr<engine::AnimationClip> Pulse(const char* name, float seconds, std::initializer_list<float> scales) {
    auto clip = engine::AnimationClip::Create(name, seconds, false);
    std::vector<std::pair<float, Vector3>> keys;
    const float step = seconds / static_cast<float>(scales.size() - 1);
    float at = 0.0f;
    for (float s : scales) {
        keys.push_back({at, Vector3{s, 1.0f, s}});
        at += step;
    }
    clip->AddVectorCurve(kBody, "Transform", "localScale", keys);
    return clip;
}

// "Spawn" grows a newly laid platform, "Hit" and "Perfect" pulse it under the ball; the collider
// on the platform itself keeps its size.
std::shared_ptr<engine::AnimatorController> PlatformAnimations() {
    auto controller = engine::AnimatorController::Create("HopPlatform");
    controller->AddState("Idle", Pulse("Idle", 1.0f, {1.0f, 1.0f}));
    controller->SetDefaultState("Idle");
    const std::pair<const char*, std::shared_ptr<engine::AnimationClip>> pulses[] = {
        {"Spawn", Pulse("Spawn", 0.25f, {0.0f, 1.1f, 1.0f})},
        {"Hit", Pulse("Hit", 0.2f, {1.0f, 0.8f, 1.0f})},
        {"Perfect", Pulse("Perfect", 0.3f, {1.0f, 1.3f, 1.0f})},
    };
    for (const auto& [trigger, clip] : pulses) {
        controller->AddTrigger(trigger);
        controller->AddState(trigger, clip);
        controller->AddAnyStateTransition(trigger).If(trigger);
        controller->AddTransition(trigger, "Idle").ExitTime(1.0f);
    }
    return controller;
}

void BuildPlatform(GameObject& root, const std::shared_ptr<engine::Material>& material) {
    root.layer = HopPrefabs::kPlatformLayer;
    auto* platform = root.AddComponent<game::Platform>();
    root.AddComponent<engine::BoxCollider>()->size = {HopPrefabs::kPlatformSize, 0.2f, HopPrefabs::kPlatformSize};
    GameObject* body = Child(kBody, root.transform(), HopPrefabs::kPlatformLayer);
    Quad(body, {HopPrefabs::kPlatformSize, HopPrefabs::kPlatformSize}, kPlatformOrder, material);
    GameObject* icon = Child("Icon", body->transform(), HopPrefabs::kPlatformLayer);
    icon->transform()->SetLocalPosition({0.0f, kLift, 0.0f});
    icon->transform()->SetLocalEulerAngles(kFlat);
    icon->transform()->SetLocalScale({kIconScale, kIconScale, 1.0f});
    platform->sprite = icon->AddComponent<engine::SpriteRenderer>();
    platform->sprite->sortingOrder = kIconOrder;
}

std::shared_ptr<engine::Material> PlatformMaterial() {
    auto m = std::make_shared<engine::Material>("HopPlatform");
    m->SetColor("_Color", Color(0.8f, 0.8f, 0.9f));
    return m;
}

void BuildStaticPlatform(GameObject& root) {
    BuildPlatform(root, PlatformMaterial());
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PlatformAnimations());
    root.GetComponent<game::Platform>()->anim = animator;
}

// A moving platform shows itself by its sway and has no animations: its copies first come into
// play at any time of a song, and an animator's first state takes room then.
void BuildMovingPlatform(GameObject& root) {
    BuildPlatform(root, PlatformMaterial());
    root.tag = game::LevelGenerator::kMovingTag;
    auto* sway = root.AddComponent<game::MovingLoop>();
    sway->range = kMovingRange;
    root.GetComponent<game::Platform>()->sway = sway;
}

void BuildRoadStrip(GameObject& root) {
    root.layer = HopPrefabs::kRoadLayer;
    auto* strip = root.AddComponent<game::Platform>();
    auto road = std::make_shared<engine::Material>("HopRoad");
    road->SetColor("_TintColor", Color(1.0f, 1.0f, 1.0f, 0.4f));
    // Two units wide before the road's scale across (4.5: the five lanes and a margin).
    Quad(&root, {2.0f, HopPrefabs::kStripLength}, kStripOrder, road, "_TintColor");
    GameObject* flash = Child("Flash", root.transform(), HopPrefabs::kRoadLayer);
    flash->transform()->SetLocalPosition({0.0f, 0.01f, 0.0f});
    strip->meshRenderer = Quad(flash, {2.0f, HopPrefabs::kStripLength}, kFlashOrder, nullptr);
    strip->meshRenderer->color = Color(1.0f, 0.25f, 0.3f, 0.0f);
}

void BuildLandingRing(GameObject& root) {
    root.layer = HopPrefabs::kRoadLayer;
    root.transform()->SetLocalEulerAngles(kFlat);
    Picture(&root, "UI/hop/ring", kRingOrder);
    root.AddComponent<AtBallOnEnable>();
    root.AddComponent<game::RoundRingEffect>()->time = kRingSeconds;
}

}  // namespace

std::shared_ptr<engine::Material> HopPrefabs::SharedMaterial(const char* prefab) {
    GameObject* go = engine::Resources::LoadPrefab(prefab);
    const auto* quad = go ? go->GetComponentInChildren<engine::QuadRenderer>(true) : nullptr;
    return quad ? quad->sharedMaterial : nullptr;
}

void RegisterHopPrefabs() {
    engine::Resources::RegisterPrefab(HopPrefabs::kBall, BuildBall);
    engine::Resources::RegisterPrefab(HopPrefabs::kPlatform, BuildStaticPlatform);
    engine::Resources::RegisterPrefab(HopPrefabs::kMovingPlatform, BuildMovingPlatform);
    engine::Resources::RegisterPrefab(HopPrefabs::kRoadStrip, BuildRoadStrip);
    engine::Resources::RegisterPrefab(HopPrefabs::kLandingRing, BuildLandingRing);
}

}  // namespace content
