/*
 * Drives the change from one scene to the next with coroutines that share isLoading and
 * pendingLoad. A plain load starts the background operation first and plays the exit steps while
 * it runs; a game entry plays them first, fetches the pack if needed and only then starts it.
 * LoadSceneAsyncCor keeps the new scene inactive until AllowActiveScene lets it in, at once or
 * from an ad callback.
 */
#include "core/SceneController.h"

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/Song.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "menus/SceneLoading.h"
#include "menus/ToastManager.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/triggers/DoTrigger.h"
#include "services/AdsManager.h"
#include "services/AssetDeliveryDownload.h"

namespace game {
namespace {

void ShowLoadingScreen() {
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
}

void PlayConfirmSound() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(SceneController::kConfirmSound, "", -1.0f);
}

// Shown once the reloaded scene is up: a toast parented to the scene being left would go with it.
engine::Routine ToastInNextScene(std::string text) {
    co_await engine::NextFrame();
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text, 0, nullptr);
}

}  // namespace

const engine::OperationTable* SceneController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("LoadScene", &SceneController::LoadScene), engine::Op("ReloadScene", &SceneController::ReloadScene),
         engine::Op("OpenSubScreen", &SceneController::OpenSubScreen),
         engine::Op("OnCloseSubScreen", &SceneController::OnCloseSubScreen)});
    return &table;
}

void SceneController::Awake() {
    ins = this;
    LevelController* level = LevelController::ins.get();
    // A song list replaced for one game scene is rebuilt by the first scene outside it.
    if (level && engine::SceneManager::GetActiveScene().name != LevelController::GetSceneGameName() &&
        level->needUpdateListSong) {
        level->UpdateListSong();
        level->needUpdateListSong = false;
    }
}

// The empty name asks for the sub-screen last saved for this scene.
void SceneController::Start() { OpenSubScreen(""); }

std::string SceneController::SubScreenKey() { return engine::SceneManager::GetActiveScene().name + "subScene"; }

// An empty name restores the saved screen, and any other name is saved in its place. In scene
// "Home" the key is "HomesubScene": opening "Shop" stores "Shop" there, and a later empty name
// brings it back unless OnCloseSubScreen has blanked it. This base version only records the name
// and shows nothing.
void SceneController::OpenSubScreen(const std::string& name) {
    std::string key = SubScreenKey();
    std::string screen = name;
    if (screen.empty()) screen = engine::PlayerPrefs::GetString(key, "");
    else engine::PlayerPrefs::SetString(key, screen);
    currentSubScreen = screen;
}

void SceneController::OnCloseSubScreen() { engine::PlayerPrefs::SetString(SubScreenKey(), ""); }

void SceneController::LoadScene(const std::string& name) { StartCoroutine(LoadSceneCor(name)); }

// Goes straight to the scene manager, past isLoading and pendingLoad.
void SceneController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name); }

void SceneController::FireTriggers() {
    for (const auto& trigger : listTrigger)
        if (DoTrigger* t = trigger.get()) t->Trigger();
}

engine::Routine SceneController::LoadSceneAsyncCor(std::string name) {
    auto op = engine::SceneManager::LoadSceneAsync(name);
    // Must be set before the first co_await: callers look at pendingLoad right after
    // StartCoroutine to learn whether the load began.
    pendingLoad = op;
    if (!op) co_return;
    // Without this the new scene could take over as soon as it is loaded, cutting short the delays
    // and the ad.
    op->allowSceneActivation = false;
    while (!op->isDone() && !op->cancelled) co_await engine::NextFrame();
    // Cancelled by a load that went ahead of it: this controller stays, so it must not stay locked.
    if (op->cancelled && pendingLoad == op) {
        // Reached only while pendingLoad is still this operation, so a newer load keeps its own
        // lock.
        pendingLoad = nullptr;
        isLoading = false;
    }
}

void SceneController::ActivatePendingLoad() {
    // pendingLoad may be null by now, since a cancelled load clears it while an ad callback is
    // still to come.
    if (pendingLoad) pendingLoad->allowSceneActivation = true;
}

// With the default delays of 0 and 1 second, the sound and exit effects start at once, the loading
// screen follows, and activation is considered about a second later.
engine::Routine SceneController::LoadSceneCor(std::string name) {
    if (isLoading) co_return;
    isLoading = true;
    // An operation left from an earlier load would otherwise hide that the new one did not start.
    pendingLoad = nullptr;
    StartCoroutine(LoadSceneAsyncCor(name));
    if (!pendingLoad) {  // an unknown scene: nothing is loading
        isLoading = false;
        co_return;
    }
    // The effects wait until the load is known to exist, so an unknown scene name changes nothing
    // the player sees or hears.
    PlayConfirmSound();
    FireTriggers();
    co_await engine::Wait(delayTimeBeforeLoading);
    ShowLoadingScreen();
    co_await engine::Wait(delayLoadingTime);
    AllowActiveScene();
}

// Too few sessions or no ads manager activates the scene at once. Otherwise activation hangs on
// the callbacks: the first acts only when no ad was shown, and the second activates whenever it is
// called.
void SceneController::AllowActiveScene() {
    AdsManager* ads = AdsManager::ins.get();
    if (PlayerStatsStore::GetSessionCount() < GameConfig::minSessionsForInterstitial || !ads) {
        ActivatePendingLoad();
        return;
    }
    // The callbacks may run after this controller is gone; the Ref then tests false, where a
    // captured this would dangle.
    engine::Ref<SceneController> self(this);
    ads->ShowAdsAndLoading(
        false,
        [self](bool shown) {
            if (!shown && self) self->ActivatePendingLoad();
        },
        [self] {
            if (self) self->ActivatePendingLoad();
        });
}

// With packFailed the player gets a toast and the current scene is reloaded; without it, for a
// scene that could not start loading, only the loading screen and the lock are undone.
void SceneController::FailGameEntry(bool packFailed) {
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    // Needed in both cases, or every later load and game entry would be ignored.
    isLoading = false;
    if (!packFailed) return;
    // The toast manager hosts the routine because it has to go on after ReloadScene replaces the
    // scene this controller belongs to.
    if (ToastManager* toasts = ToastManager::Instance()) toasts->StartCoroutine(ToastInNextScene(kPackFailedToast));
    ReloadScene();
}

// isLoading is set only after both tests, so a refused entry leaves the state of a running load
// alone.
bool SceneController::BeginGameEntry(const std::shared_ptr<Song>& song) {
    if (isLoading) return false;
    if (!song) {
        engine::Debug::LogError("No song to enter the game scene with");
        return false;
    }
    isLoading = true;
    return true;
}

// A routine returns no value to its awaiter, so the result travels through the shared flag, which
// stays false on every path that gives up. Callers must claim the controller with BeginGameEntry
// first, which also guarantees a song.
engine::Routine SceneController::PrepareGameSceneCor(std::shared_ptr<Song> song, Difficulty difficulty,
                                                     std::shared_ptr<bool> entered) {
    FireTriggers();
    co_await engine::Wait(delayTimeBeforeLoading);
    ShowLoadingScreen();
    co_await engine::Wait(delayLoadingTime);
    if (LevelController* level = LevelController::ins.get()) level->gameDifficultMode = difficulty;

    if (!song->isIncludeInBuild) {
        engine::Debug::Log("This song is load from server " + song->id);
        engine::Ref<AssetDeliveryDownload> download = AssetDeliveryDownload::Instance();
        if (download) download->LoadPack(song);
        // Polls once per fixed step to keep the progress text current. Without a download service
        // the loop is skipped and the next test treats the entry as failed.
        while (download && !download->isDone) {
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->ShowCustomLoadingText(download->statusText);
            co_await engine::FixedStep();
        }
        // isDone says only that the download has ended; HasLoadedMap decides whether the entry can
        // go on.
        if (!download || !download->HasLoadedMap()) {
            FailGameEntry(true);
            co_return;
        }
    }

    pendingLoad = nullptr;
    // The scene of the game mode in force now; the caller has set the mode beforehand.
    StartCoroutine(LoadSceneAsyncCor(LevelController::GetSceneGameName()));
    if (!pendingLoad) {
        FailGameEntry(false);
        co_return;
    }
    PlayConfirmSound();
    *entered = true;
}

// StartGame and the callback run while the new scene is still held back, so the level state is in
// place before it becomes active. With isChangeSceneAfterLoaded false the scene stays held and
// isLoading stays set until AllowActiveScene is called separately.
engine::Routine SceneController::EnterGameCor(std::shared_ptr<Song> song, GameMode gameMode, Difficulty difficulty,
                                              bool isTryWeek, bool isChangeSceneAfterLoaded,
                                              std::function<void()> onLoadedSceneCb) {
    if (!BeginGameEntry(song)) co_return;
    auto entered = std::make_shared<bool>(false);
    co_await PrepareGameSceneCor(song, difficulty, entered);
    if (!*entered) co_return;
    if (LevelController* level = LevelController::ins.get()) level->StartGame(gameMode, song->id, isTryWeek);
    if (onLoadedSceneCb) onLoadedSceneCb();
    if (isChangeSceneAfterLoaded) AllowActiveScene();
}

// Takes the same path as EnterGameCor but calls PrepareStartGame in place of StartGame, and lets
// the scene in without a further condition.
engine::Routine SceneController::EnterNextLevelCor(std::shared_ptr<Song> song, GameMode gameMode,
                                                   Difficulty difficulty, bool isTryWeek) {
    if (!BeginGameEntry(song)) co_return;
    auto entered = std::make_shared<bool>(false);
    co_await PrepareGameSceneCor(song, difficulty, entered);
    if (!*entered) co_return;
    if (LevelController* level = LevelController::ins.get()) level->PrepareStartGame(gameMode, song->id, isTryWeek);
    AllowActiveScene();
}

}  // namespace game
