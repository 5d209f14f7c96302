#include "content/scenes/GameScene.h"

#include <string>

#include "chart/EventHandler.h"
#include "chart/HealthBar.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/RatingTextPrefabs.h"
#include "content/prefabs/StagePrefabs.h"
#include "core/GameMode.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "platform/OverlayUi.h"
#include "presentation/ratings/TextScoreBonusEffect.h"
#include "presentation/GameUI.h"
#include "presentation/PreGameOverController.h"

namespace content {
namespace {

using engine::GameObject;

constexpr const char* kPlaySong = "demo-sunrise";
constexpr const char* kPlayStorySong = "demo-tideline";

engine::Transform* Marker(const char* name, engine::Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

game::TextScoreBonusEffect* RatingTemplate() {
    GameObject* rating = engine::Resources::LoadPrefab(RatingTextPrefabs::kTextScoreBonus);
    return rating ? rating->GetComponent<game::TextScoreBonusEffect>() : nullptr;
}

// The HUD layer gives the match its HUD, health bar and game-over panel; the parts that call the
// match are bound to it here.
void AttachHud(game::GameController& match, engine::Transform* canvas) {
    GameObject* layer = PlaceLayer(HudPrefabs::kGameHud, canvas);
    if (!layer) return;
    auto* ui = layer->GetComponent<game::GameUI>();
    match.gameUI = ui;
    match.healthBar = layer->GetComponentInChildren<game::HealthBar>(true);
    match.gGameOver = ui->gGameOver;
    BindButtons(layer, HudPrefabs::kSkipButton, &match, "SkipAnimation");
    BindButtons(ui->gGameOver.get(), HudPrefabs::kBadgeButton, &match, "AllowActiveScene");
    BindButtons(ui->gWeekClear.get(), HudPrefabs::kWeekClearButton, &match, "OnBtnClearWeekClick");
}

game::GameController* AddPlainMatch(GameObject* root) { return root->AddComponent<game::GameController>(); }

void BuildGame() { BuildMatchScene(&AddPlainMatch); }

}  // namespace

game::GameController* BuildMatchScene(MatchFactory addMatch) {
    // Nothing of the scene shows before the match's set-up is done: the loading screen covers it,
    // whichever way the scene was entered, and the set-up ends it.
    if (game::SceneLoading* loading = game::SceneLoading::Instance(); loading && !loading->IsShown())
        loading->StartLoading();
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    // The size the layout is authored for (a 9:16 screen); the match fits it to the screen.
    camera->orthographicSize = kReferenceCameraSize;
    camera->backgroundColor = engine::Color(0.05f, 0.04f, 0.1f);

    GameObject* root = GameObject::Create("GameController");
    game::GameController& match = *addMatch(root);
    auto* statics = root->AddComponent<game::GameStatic>();
    statics->currentScreen = game::ScreenKind::GAME_SCREEN;
    statics->gameController = &match;
    GameObject::Create("EventHandler")->AddComponent<game::EventHandler>();

    match.mainCamera = camera;
    match.background = GameObject::Create("StageRoot");
    match.worldGame = GameObject::Create("WorldGame");
    match.boxsContainer = GameObject::Create("BoxsContainer");
    engine::Transform* anchors = Marker("LaneAnchors", {});
    for (int lane = 0; lane < 4; ++lane)
        match.defaulBoxPos.emplace_back(
            Marker(("Lane" + std::to_string(lane)).c_str(), {LaneX(lane), kLaneAnchorY, 0}, anchors));
    match.bottom1Transform = Marker("Bottom1", {0, kBottomTriggerY, 0});
    match.topTransform = Marker("Top", {0, kTopTriggerY, 0});

    match.boxSquareTemplate = engine::Resources::LoadPrefab(NotePrefabPath("default", "short"));
    match.boxSquareLongTemplate = engine::Resources::LoadPrefab(NotePrefabPath("default", "long"));
    match.touchEffectTemplate = engine::Resources::LoadPrefab(NotePrefabPath("default", "hitEffect"));
    match.gDefaultTapArea = engine::Resources::LoadPrefab(NotePrefabPath("default", "tapArea"));

    GameObject* clockGo = GameObject::Create("MusicController");
    auto* clock = clockGo->AddComponent<game::MusicController>();
    clock->musicPlayer = clockGo->AddComponent<game::MusicPlayer>();
    match.musicController = clock;

    match.defaultTextScoreBonusEffect = RatingTemplate();

    // The HUD layer with its panels on the HUD canvas; the popup above it tells of a song that
    // cannot be loaded.
    GameObject* hud = platform::ui::OverlayCanvas("HUD", 10);
    AttachHud(match, hud->transform());
    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, hud->transform());
    // The lead-in of a lost song: it shows what caused the loss before the revive offer.
    GameObject::Create("PreGameOver")->AddComponent<game::PreGameOverController>();
    return &match;
}

namespace {

// Starts the song once the play state has started over its catalogue.
class PlaySongStarter : public engine::ComponentOf<PlaySongStarter> {
  public:
    game::GameMode mode = game::GameMode::FreePlay;
    std::string song = kPlaySong;

    void Start() override {
        game::LevelController* level = game::LevelController::ins.get();
        if (!level) {
            engine::Debug::LogError("PlaySong: no play state");
            return;
        }
        level->gameDifficultMode = game::Difficulty::normal;
        level->StartGame(mode, song, false);
        engine::SceneManager::LoadScene(game::LevelController::GetSceneGameName());
    }
};

PlaySongStarter* BuildPlaySong() {
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    if (!game::LevelController::ins) {
        auto* level = GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        level->songData = engine::Resources::Load<game::SongData>("SongData");
    }
    return GameObject::Create("PlaySong")->AddComponent<PlaySongStarter>();
}

void BuildPlaySongScene() { BuildPlaySong(); }

// A story song straight away: its stage's dialogue, script and word puzzle, as week 1 plays them.
void BuildPlayStory() {
    PlaySongStarter* starter = BuildPlaySong();
    starter->mode = game::GameMode::StoryMode;
    starter->song = kPlayStorySong;
}

}  // namespace

void RegisterGameScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME, BuildGame);
    engine::SceneManager::RegisterScene("PlaySong", BuildPlaySongScene);
    engine::SceneManager::RegisterScene("PlayStory", BuildPlayStory);
}

}  // namespace content
