#include "content/scenes/GameScene.h"

#include <string>

#include "chart/EventHandler.h"
#include "chart/HealthBar.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "content/prefabs/AchievementPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/LuckyItemPrefabs.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/RatingTextPrefabs.h"
#include "content/prefabs/StagePrefabs.h"
#include "content/scenes/ShopScene.h"
#include "core/GameMode.h"
#include "core/GameStatic.h"
#include "core/SelectedCharacterResource.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/World.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture2D.h"
#include "match/GameController.h"
#include "modes/duel/TwoJondalGameController.h"
#include "modes/noteup/DTUGameController.h"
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
void AttachHud(game::GameController& match, engine::Transform* canvas, const char* prefab) {
    GameObject* layer = PlaceLayer(prefab, canvas);
    if (!layer) return;
    auto* ui = layer->GetComponent<game::GameUI>();
    match.gameUI = ui;
    match.healthBar = layer->GetComponentInChildren<game::HealthBar>(true);
    match.gGameOver = ui->gGameOver;
    BindButtons(layer, HudPrefabs::kSkipButton, &match, "SkipAnimation");
    BindButtons(ui->gGameOver.get(), HudPrefabs::kBadgeButton, &match, "AllowActiveScene");
    BindButtons(ui->gWeekClear.get(), HudPrefabs::kWeekClearButton, &match, "OnBtnClearWeekClick");
}

// A mode's match scene opened on its own (a development run with --scene) has no play state: it
// makes one over the catalogue and starts the demo song in the scene's mode, before the match
// starts.
class DirectOpenPlayState : public engine::ComponentOf<DirectOpenPlayState> {
  public:
    game::GameMode mode = game::GameMode::FreePlay;
    // After the play state's own start, which orders the catalogue.
    void Start() override {
        game::LevelController* level = game::LevelController::ins.get();
        if (!level) return;
        level->gameDifficultMode = game::Difficulty::normal;
        level->StartGame(mode, kPlaySong, false);
    }
};

game::GameController* AddPlainMatch(GameObject* root) { return root->AddComponent<game::GameController>(); }
game::GameController* AddNoteUpMatch(GameObject* root) { return root->AddComponent<game::DTUGameController>(); }
game::GameController* AddTwoJondalMatch(GameObject* root) {
    return root->AddComponent<game::TwoJondalGameController>();
}

}  // namespace

void EnsurePlayState(game::GameMode mode) {
    if (game::LevelController::ins) return;
    auto* level = GameObject::Create("LevelController")->AddComponent<game::LevelController>();
    level->songData = engine::Resources::Load<game::SongData>("SongData");
    GameObject::Create("DirectOpen")->AddComponent<DirectOpenPlayState>()->mode = mode;
}

game::GameController* BuildMatchScene(MatchFactory addMatch, const MatchLayout& layout) {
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
    game::GameController* made = addMatch(root);
    game::GameController& match = *made;
    auto* statics = root->AddComponent<game::GameStatic>();
    statics->currentScreen = game::ScreenKind::GAME_SCREEN;
    statics->gameController = &match;
    GameObject::Create("EventHandler")->AddComponent<game::EventHandler>();
    // The characters the shop sells, so a song is dressed with those in use.
    ShopScene::FillSelectedCharacters(
        *GameObject::Create("SelectedCharacters")->AddComponent<game::SelectedCharacterResource>());

    match.mainCamera = camera;
    match.background = GameObject::Create("StageRoot");
    match.worldGame = GameObject::Create("WorldGame");
    match.boxsContainer = GameObject::Create("BoxsContainer");
    engine::Transform* anchors = Marker("LaneAnchors", {});
    for (int lane = 0; lane < 4; ++lane)
        match.defaulBoxPos.emplace_back(
            Marker(("Lane" + std::to_string(lane)).c_str(), {LaneX(lane), layout.laneAnchorY, 0}, anchors));
    match.bottom1Transform = Marker("Bottom1", {0, layout.bottomY, 0});
    match.topTransform = Marker("Top", {0, layout.topY, 0});

    match.boxSquareTemplate = engine::Resources::LoadPrefab(NotePrefabPath("default", "short"));
    match.boxSquareLongTemplate = engine::Resources::LoadPrefab(NotePrefabPath("default", "long"));
    match.touchEffectTemplate = engine::Resources::LoadPrefab(NotePrefabPath("default", "hitEffect"));
    match.gDefaultTapArea = engine::Resources::LoadPrefab(NotePrefabPath("default", "tapArea"));

    GameObject* clockGo = GameObject::Create("MusicController");
    game::MusicController* clock =
        layout.addClock ? layout.addClock(clockGo) : clockGo->AddComponent<game::MusicController>();
    clock->musicPlayer = clockGo->AddComponent<game::MusicPlayer>();
    match.musicController = clock;

    match.defaultTextScoreBonusEffect = RatingTemplate();

    // The HUD layer with its panels on the HUD canvas; the popup above it tells of a song that
    // cannot be loaded.
    GameObject* hud = platform::ui::OverlayCanvas("HUD", 10);
    AttachHud(match, hud->transform(), layout.hud ? layout.hud : HudPrefabs::kGameHud);
    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, hud->transform());
    // Achievements earned during the song (stage action events) pop up over the HUD.
    PlaceAchievementHandler(BuildAchievementNotifications(hud->transform()));
    // The lead-in of a lost song: it shows what caused the loss before the revive offer.
    GameObject::Create("PreGameOver")->AddComponent<game::PreGameOverController>();
    PlaceLuckyItems();
    return made;
}

MatchLayout NoteUpLayout() {
    MatchLayout layout;
    layout.laneAnchorY = kUpperTapLineY - kLaneRunDistance;
    layout.bottomY = kTopTriggerY;
    layout.topY = kTopTriggerY;
    return layout;
}

namespace {

void BuildGame() { BuildMatchScene(&AddPlainMatch); }

// Notes rise from below the screen to the upper line and leave above the screen.
void BuildGameDownToUp() {
    EnsurePlayState(game::GameMode::FreePlayNoteUp);
    BuildMatchScene(&AddNoteUpMatch, NoteUpLayout());
}

// The falling stream runs from the middle of the screen down to the lower line, the rising one
// from the middle up to the upper line; each half shows only its own stream (the mask covers the
// upper half: rising notes show inside it, falling notes outside).
void BuildGameTwoJondal() {
    EnsurePlayState(game::GameMode::TwoJondal);
    MatchLayout layout;
    layout.laneAnchorY = -kTwoPlayerTapLineY + kTwoPlayerRunDistance;
    layout.hud = HudPrefabs::kGameHudTwoJondal;
    auto* match = static_cast<game::TwoJondalGameController*>(BuildMatchScene(&AddTwoJondalMatch, layout));
    match->boxsContainer2 = GameObject::Create("BoxsContainer2");
    engine::Transform* anchors = Marker("LaneAnchors2", {});
    for (int lane = 0; lane < 4; ++lane)
        match->defaulBoxPos2.emplace_back(Marker(("Lane" + std::to_string(lane)).c_str(),
                                                 {LaneX(lane), kTwoPlayerTapLineY - kTwoPlayerRunDistance, 0}, anchors));
    match->bottom2Transform = Marker("Bottom2", {0, kTopTriggerY, 0});
    GameObject* maskGo = GameObject::Create("UpperHalfMask");
    auto* mask = maskGo->AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprite::Create(engine::Texture2D::Create(1, 1), {0, 0, 1, 1}, {0.5f, 0.0f}, 1.0f);
    maskGo->transform()->SetLocalPosition({0, 0, 0});
    maskGo->transform()->SetLocalScale({4.0f * kReferenceCameraSize, 2.0f * kReferenceCameraSize, 1});
    match->spriteMask = mask;
}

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
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME_NOTE_UP, BuildGameDownToUp);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_GAME_TWO_JONDAL, BuildGameTwoJondal);
    engine::SceneManager::RegisterScene("PlaySong", BuildPlaySongScene);
    engine::SceneManager::RegisterScene("PlayStory", BuildPlayStory);
}

}  // namespace content
