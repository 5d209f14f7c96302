#include "content/scenes/PebblonGameScene.h"

#include <memory>

#include "content/prefabs/HopPrefabs.h"
#include "content/scenes/ChallengeScenes.h"
#include "content/scenes/GameScene.h"
#include "core/GameMode.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "modes/hop/CameraFollow.h"
#include "modes/hop/GameTheme.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonChallengeGameController.h"
#include "modes/hop/PebblonGameController.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "modes/hop/Pool.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kRoadLayers = (1 << HopPrefabs::kPlatformLayer) | (1 << HopPrefabs::kRoadLayer);
constexpr int kHopLayers = kRoadLayers | (1 << HopPrefabs::kGroundLayer);

// The road camera sits behind and above the ball, looking down the road, far enough back that
// the five lanes fit the width of a portrait screen and the ball comes low on it.
constexpr Vector3 kCameraOffset{0.0f, 11.0f, -12.0f};
constexpr float kCameraPitch = 24.0f;
constexpr float kCameraFollowSeconds = 0.1f;
constexpr float kRoadAlpha = 0.6f;
// Rings live 0.8 s and landings come at most every 0.15 s (the road's smallest tile gap): the
// pool holds as many as can be alive at once, so none is made during play.
constexpr int kRings = 6;
// The floor under the road, as long as the platforms the road keeps active ahead of the ball.
constexpr float kFloorWidth = 11.0f;
constexpr float kFloorLength = game::LevelGenerator::kActiveDistance + 20.0f;
// Four times the stage camera's reference size: the whole view, zoomed out to twice its size.
constexpr float kStageWindowSize = 4.0f * kReferenceCameraSize;

// Platforms the ball has left can lie behind the road camera, where a note icon would project
// mirrored onto the screen (quads leave themselves out there; sprites do not): their icons are
// hidden until they are in front of the camera again.
class BehindCameraIcons : public engine::ComponentOf<BehindCameraIcons> {
public:
    static constexpr float kMargin = 1.0f;  // more than half an icon
    engine::Ref<game::LevelGenerator> road;

    void LateUpdate() override {
        const auto* camera = GetComponent<engine::Camera>();
        const game::LevelGenerator* generator = road.get();
        if (!camera || !generator) return;
        for (const auto& ref : generator->platforms) {
            const game::Platform* platform = ref.get();
            engine::SpriteRenderer* icon = platform ? platform->sprite.get() : nullptr;
            if (!icon) continue;
            const float ahead = camera->WorldToScreenPoint(icon->transform()->position()).z;
            icon->SetEnabled(ahead > camera->nearClipPlane + kMargin);
        }
    }
};

game::MusicController* AddHopClock(GameObject* go) { return go->AddComponent<game::PebblonMusicController>(); }

template <class Match>
game::GameController* AddMatch(GameObject* root) {
    return root->AddComponent<Match>();
}

MatchLayout HopLayout() {
    MatchLayout layout;
    layout.addClock = &AddHopClock;
    return layout;
}

game::Pool* MakePool(const char* name, const char* prefab, int startAmount) {
    auto* pool = GameObject::Create(name)->AddComponent<game::Pool>();
    pool->prefab = engine::Resources::LoadPrefab(prefab);
    pool->startAmount = startAmount;
    return pool;
}

engine::Camera* PlaceRoadCamera(game::Player& ball, game::LevelGenerator& road) {
    GameObject* go = GameObject::Create(PebblonScene::kRoadCamera);
    go->transform()->SetPosition(ball.transform()->position() + kCameraOffset);
    go->transform()->SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->depth = 1.0f;
    camera->clearFlags = engine::Camera::ClearFlags::Depth;
    camera->cullingMask = kRoadLayers;
    auto* follow = go->AddComponent<game::CameraFollow>();
    follow->target = ball.transform();
    follow->smoothDamp = kCameraFollowSeconds;
    // After the follow, so it sees where the camera is this frame.
    go->AddComponent<BehindCameraIcons>()->road = &road;
    return camera;
}

// The plane the steering ray meets and the translucent floor under the road roll with the ball.
void PlaceGround(game::Player& ball) {
    GameObject* ground = GameObject::Create("Ground", ball.transform());
    ground->layer = HopPrefabs::kGroundLayer;
    ground->transform()->SetLocalPosition({0.0f, -0.1f, kFloorLength * 0.5f - 10.0f});
    ground->AddComponent<engine::BoxCollider>()->size = {200.0f, 0.2f, kFloorLength + 40.0f};

    GameObject* floor = GameObject::Create("Floor", ball.transform());
    floor->layer = HopPrefabs::kRoadLayer;
    floor->transform()->SetLocalPosition({0.0f, -0.25f, kFloorLength * 0.5f - 10.0f});
    auto* quad = floor->AddComponent<engine::QuadRenderer>();
    quad->size = {kFloorWidth, kFloorLength};
    quad->sortingOrder = -1;
    quad->sharedMaterial = HopPrefabs::SharedMaterial(HopPrefabs::kRoadStrip);
    quad->colorProperty = "_TintColor";
    // Darker than the strips, which lie on it in the same tint.
    quad->color = engine::Color(0.45f, 0.45f, 0.5f, 1.0f);
}

game::GameTheme* PlaceTheme(const game::Player& ball) {
    auto* theme = GameObject::Create("GameTheme")->AddComponent<game::GameTheme>();
    // The road reads over the bright stages when its tint is a little stronger than the default.
    theme->roadAlpha = kRoadAlpha;
    if (auto road = HopPrefabs::SharedMaterial(HopPrefabs::kRoadStrip)) theme->roadShaderList.push_back(road);
    for (const char* prefab : {HopPrefabs::kPlatform, HopPrefabs::kMovingPlatform})
        if (auto m = HopPrefabs::SharedMaterial(prefab)) theme->platformShaderList.push_back(m);
    // The ball takes the theme's colour too.
    if (const engine::Transform* part = ball.jumpingPart.get())
        if (const engine::Transform* look = part->Find("Look")) theme->bgList.emplace_back(look->gameObject());
    return theme;
}

// The match masks every sprite of its stage: the stage shows through a window as wide as a
// zoomed-out stage camera sees, in the middle of the screen.
void PlaceStageWindow() {
    auto* mask = GameObject::Create("StageWindow")->AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprite::Create(engine::Texture2D::Create(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}, 1.0f);
    mask->transform()->SetLocalScale({kStageWindowSize, kStageWindowSize, 1.0f});
}

// The rating texts stand above the characters' feet: the stage's floor, at the scale the match
// gives the stage, under the stage root so that it moves and scales with the stage.
void PlaceCharacterFoot(game::PebblonGameController& match) {
    engine::GameObject* root = match.background.get();
    GameObject* foot = GameObject::Create("CharacterFoot", root ? root->transform() : nullptr);
    foot->transform()->SetLocalPosition({0.0f, kStageFloorY * game::PebblonGameController::kStageScale, 0.0f});
    match.characterFootTrans = foot->transform();
}

// The ball, the road, the run manager and the theme, wired to the match and its song clock; the
// stage camera leaves the road to the road camera.
void PlaceRoad(game::PebblonGameController& match) {
    PlaceStageWindow();
    PlaceCharacterFoot(match);
    auto* clock = dynamic_cast<game::PebblonMusicController*>(match.musicController.get());
    engine::Camera* stageCamera = match.mainCamera.get();
    if (stageCamera) stageCamera->cullingMask &= ~kHopLayers;

    GameObject* ballTemplate = engine::Resources::LoadPrefab(HopPrefabs::kBall);
    GameObject* ballGo = ballTemplate ? engine::Instantiate(ballTemplate) : GameObject::Create("Ball");
    ballGo->name = PebblonScene::kBall;
    auto* ball = ballGo->GetComponent<game::Player>();
    if (!ball) ball = ballGo->AddComponent<game::Player>();

    auto* road = GameObject::Create(PebblonScene::kGenerator)->AddComponent<game::LevelGenerator>();
    road->platformPool = MakePool("PlatformPool", HopPrefabs::kPlatform, road->platformsDrawn + 1);
    road->movingPlatformPool = MakePool("MovingPlatformPool", HopPrefabs::kMovingPlatform, 2);
    road->platformBackPool = MakePool("RoadStripPool", HopPrefabs::kRoadStrip, road->platformsDrawn + 1);
    road->player = ball;
    road->musicController = clock;
    road->gameController = &match;

    auto* manager = GameObject::Create(PebblonScene::kManager)->AddComponent<game::PebblonGameManager>();
    manager->player = ball;
    manager->levelGenerator = road;
    manager->musicController = clock;
    manager->gameController = &match;
    manager->roundRingPool = MakePool("LandingRingPool", HopPrefabs::kLandingRing, kRings);
    manager->gameTheme = PlaceTheme(*ball);
    match.gameManager = manager;

    ball->gameController = &match;
    ball->levelGenerator = road;
    ball->musicController = clock;
    ball->gameManager = manager;
    ball->groundLayer = 1 << HopPrefabs::kGroundLayer;
    ball->platformLayer = 1 << HopPrefabs::kPlatformLayer;
    ball->mainCamera = PlaceRoadCamera(*ball, *road);
    PlaceGround(*ball);
}

game::PebblonGameController* AsHopMatch(game::GameController* match) {
    return static_cast<game::PebblonGameController*>(match);
}

void BuildPebblonGame() {
    const bool openedOnItsOwn = !game::LevelController::ins;
    EnsurePlayState(game::GameMode::PebblonFreePlay);
    // The play state made for a run opened on its own keeps the best score under the ball-hop key,
    // as the song row's start does.
    if (auto* level = openedOnItsOwn ? engine::FindObjectOfType<game::LevelController>() : nullptr)
        level->eventId = game::GameStatic::PREFIX_PEBBLON;
    PlaceRoad(*AsHopMatch(BuildMatchScene(&AddMatch<game::PebblonGameController>, HopLayout())));
}

void BuildPebblonChallenge() {
    PlaceRoad(*AsHopMatch(BuildChallengeMatchScene(&AddMatch<game::PebblonChallengeGameController>, HopLayout())));
}

}  // namespace

void RegisterPebblonGameScene() {
    RegisterHopPrefabs();
    engine::SceneManager::RegisterScene(game::SceneNames::SCENE_GAME_PEBBLON, BuildPebblonGame);
    engine::SceneManager::RegisterScene(game::SceneNames::SCENE_GAME_CHALLENGE_PEBBLON, BuildPebblonChallenge);
}

}  // namespace content
