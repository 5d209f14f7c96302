/*
 * Turns the clicks of the mode-select scene into scene loads and week starts. Free-play entries go
 * through EnterGuarded; the story path runs from OnClickStartStoryMode through
 * CheckNetworkAndStartStoryMode to StartWeek, which starts the EnterGameCor routine. A try week
 * joins that path with the scene held back, and the advert's outcome then lets the scene go on or
 * drops it. The difficulty is kept both in the picker and in LevelController. Network, advert and
 * popup answers can come late, so their callbacks hold a Ref to the controller and test it before
 * use.
 */
#include "menus/ModeSelectController.h"

#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "menus/CommonPopup.h"
#include "menus/NetworkConnectionStatus.h"
#include "menus/RewardedUnlock.h"
#include "menus/SceneLoading.h"
#include "menus/WeekSelect.h"
#include "platform/Analytics.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"
#include "services/FrcUpdt.h"

namespace game {

namespace {

constexpr const char* kConfirmSound = "confirmMenu";

LevelController* Level() { return LevelController::ins.get(); }

void StopMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void PlayConfirm() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kConfirmSound, "", -1.0f);
}

void HidePopup() {
    if (CommonPopup* popup = CommonPopup::ins.get()) popup->Hide();
}

// A rewarded advert; without an advert manager it fails at once.
void Rewarded(std::function<void()> onSuccess, std::function<void()> onFail, std::function<void()> onSkip) {
    if (AdsManager* ads = AdsManager::ins.get()) {
        ads->ShowRewardedAd(std::move(onSuccess), std::move(onFail), std::move(onSkip), /*hideLoading=*/true);
        return;
    }
    onFail();
}

}  // namespace

const engine::OperationTable* ModeSelectController::Operations() const {
    // Built on the first call and shared by all instances, with the base class's table as its
    // parent.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("OnClickFreePlay", &ModeSelectController::OnClickFreePlay),
         engine::Op("OnClickFreePlayTwoJondal", &ModeSelectController::OnClickFreePlayTwoJondal),
         engine::Op("OnClickFreePlayPebblon", &ModeSelectController::OnClickFreePlayPebblon),
         engine::Op("OnClickFreePlayShottingGame", &ModeSelectController::OnClickFreePlayShottingGame),
         engine::Op("OnClickCharacterTestMode", &ModeSelectController::OnClickCharacterTestMode),
         engine::Op("OnChallengeMenuClicked", &ModeSelectController::OnChallengeMenuClicked),
         engine::Op("OnClickEvent", &ModeSelectController::OnClickEvent),
         engine::Op("OnClickHome", &ModeSelectController::OnClickHome),
         engine::Op("OnClickStoryMode", &ModeSelectController::OnClickStoryMode),
         engine::Op("OnClickStoryModeNoteUp", &ModeSelectController::OnClickStoryModeNoteUp),
         engine::Op("OnClickStartStoryMode", &ModeSelectController::OnClickStartStoryMode),
         engine::Op("OnClickTryWeekWithAds", &ModeSelectController::OnClickTryWeekWithAds)});
    return &table;
}

void ModeSelectController::Label(const std::string& label) {
    AnalyticsEventLoggers::instance.NavigationMenuEventLogger().Click(label);
}

void ModeSelectController::Awake() {
    Super::Awake();
    // Clears the id that OpenSubScreen sets to "note-up", so an earlier note-up visit does not
    // carry over into this one.
    if (LevelController* level = Level()) level->eventId = "";
}

void ModeSelectController::Start() {
    Super::Start();
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    engine::GameObject::Create("FrcUpdt")->AddComponent<FrcUpdt>();
    // With a sub-screen already open the mode is left alone, because OpenSubScreen may have chosen
    // the note-up story and StoryMode would overwrite it.
    if (currentSubScreen.empty())
        if (LevelController* level = Level()) level->SetGameMode(GameMode::StoryMode);
    if (gCharacterButton) gCharacterButton->SetActive(GameConfig::showCharacterButton > 0);
}

void ModeSelectController::OpenSubScreen(const std::string& name) {
    Super::OpenSubScreen(name);
    if (achievement) achievement->SetActive(false);
    GameMode mode;
    std::string eventId;
    // The choice reads currentSubScreen, not the name argument, so the base call has to come
    // first.
    if (currentSubScreen == SUBSCENE_STORY_MODE) {
        mode = GameMode::StoryMode;
    } else if (currentSubScreen == SUBSCENE_STORY_MODE_NOTE_UP) {
        mode = GameMode::StoryModeNoteUp;
        eventId = "note-up";
    } else {
        // Any other sub-screen only hides the achievement object: no sound, no change of mode and
        // no week selector.
        return;
    }
    PlayConfirm();
    if (LevelController* level = Level()) {
        // Mode and event id are set before the week selector is activated, so it finds the new
        // values when it wakes. For the plain story the id is empty, which also removes a
        // "note-up" left by the other sub-screen.
        level->SetGameMode(mode);
        level->eventId = eventId;
    }
    if (weekSelect) weekSelect->gameObject()->SetActive(true);
}

// Shows the toast itself when the scene is missing, so callers just return on false.
bool ModeSelectController::SceneExists(const std::string& scene) {
    if (engine::SceneManager::HasScene(scene)) return true;
    // A mode this build does not have yet: say so and stay, rather than load nothing.
    ShowUnlockToast(kComingSoonToast);
    return false;
}

void ModeSelectController::EnterGuarded(const char* scene, const char* label) {
    // The flag is tested first, so a second tap during a load does nothing, not even a toast. A
    // missing scene returns before the flag is set, which leaves the other entries usable.
    if (isStarting || !SceneExists(scene)) return;
    isStarting = true;
    // The picker's choice is copied to LevelController before the load begins; without a picker
    // the earlier difficulty stays.
    if (LevelController* level = Level(); level && selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    LoadScene(scene);
    Label(label);
}

void ModeSelectController::OnClickFreePlay() { EnterGuarded(SCENE_LEVEL_SELECT, "FreePlay"); }
void ModeSelectController::OnClickFreePlayTwoJondal() { EnterGuarded(SCENE_LEVEL_SELECT_TWO_JONDAL, "TwoJondal"); }
void ModeSelectController::OnClickFreePlayPebblon() { EnterGuarded(SCENE_LEVEL_SELECT_PEBBLON, "Pebblon"); }
void ModeSelectController::OnClickFreePlayShottingGame() {
    EnterGuarded(SCENE_LEVEL_SELECT_SHOTTING_GAME, "Shotting");
}
void ModeSelectController::OnClickCharacterTestMode() {
    EnterGuarded(SCENE_LEVEL_SELECT_CHARACTER_TEST, "Character test");
}

void ModeSelectController::OnChallengeMenuClicked() {
    if (!SceneExists(SCENE_CHALLENGE)) return;
    LoadScene(SCENE_CHALLENGE);
    Label("Challenge");
}

void ModeSelectController::OnClickEvent(const std::string& sceneName) {
    if (!SceneExists(sceneName)) return;
    LoadScene(sceneName);
    Label("OnClickEvent_" + sceneName);
}

void ModeSelectController::OnClickHome() { LoadScene(SCENE_HOME); }

void ModeSelectController::OnClickStoryMode() {
    OpenSubScreen(SUBSCENE_STORY_MODE);
    Label("StoryMode");
}

void ModeSelectController::OnClickStoryModeNoteUp() {
    OpenSubScreen(SUBSCENE_STORY_MODE_NOTE_UP);
    Label("NoteUp");
}

// Keeps the two copies of the difficulty equal. StartWeek reads the picker's, so changing only
// LevelController's would still start the week at the old difficulty.
void ModeSelectController::SetDifficulty(Difficulty difficulty) {
    if (selectMode) selectMode->currentDifficultMode = difficulty;
    if (LevelController* level = Level()) level->gameDifficultMode = difficulty;
}

// Needs CommonPopup::ins to be set; both callers test it first. The unlock button runs afterUnlock
// only once the advert has paid. A failed advert shows a toast and unlocks nothing. The play
// button runs playNormal as given, so that callback has to hide the popup itself.
void ModeSelectController::ShowHardWarning(std::function<void()> afterUnlock, std::function<void()> playNormal) {
    CommonPopup::ins->Show(
        "Warning", kHardWarningText, "Unlock By Ads",
        [afterUnlock] {
            Rewarded(
                [afterUnlock] {
                    // Mode and week are read when the advert pays, not when the popup opened. The
                    // unlock is stored before afterUnlock runs, so whatever that starts already
                    // finds hard mode open.
                    if (LevelController* level = Level())
                        LevelController::SetWeekUnlockHardMode(level->gameMode, level->currentWeek);
                    HidePopup();
                    afterUnlock();
                },
                [] { ShowUnlockToast(kNoAdsToast); }, nullptr);
        },
        "Play", std::move(playNormal), true);
}

void ModeSelectController::OnClickStartStoryMode() {
    LevelController* level = Level();
    if (isStarting || !level) return;
    // The unlocked week itself passes: with an unlock of 3, week 3 starts and week 4 returns here.
    if (LevelController::GetCurrentWeekUnlock() < level->currentWeek) return;  // a locked week
    // A week without songs (a banner week) has nothing to start.
    if (level->GetWeekSong(level->currentWeek).empty()) return;
    // Without a picker the week counts as not hard, matching the normal difficulty StartWeek falls
    // back to.
    const bool hard = selectMode && selectMode->currentDifficultMode == Difficulty::hard;
    if (hard && !LevelController::IsWeekUnlockHardMode(level->gameMode, level->currentWeek)) {
        // Without a popup the player cannot be asked, so the start goes on in normal difficulty.
        if (CommonPopup::ins) {
            engine::Ref<ModeSelectController> self(this);
            ShowHardWarning(
                [self] {
                    // The picker is still on hard here, so the week that was just unlocked starts
                    // in hard.
                    if (ModeSelectController* c = self.get()) c->CheckNetworkAndStartStoryMode(false, true, nullptr);
                },
                [self] {
                    ModeSelectController* c = self.get();
                    if (!c) return;
                    // The picker itself goes to normal, so the locked HARD is never what plays.
                    c->SetDifficulty(Difficulty::normal);
                    c->CheckNetworkAndStartStoryMode(false, true, nullptr);
                    HidePopup();
                });
            return;
        }
        SetDifficulty(Difficulty::normal);
    }
    // Not a try week: the scene may activate as soon as it is ready, and no callback is needed.
    CheckNetworkAndStartStoryMode(false, true, nullptr);
}

void ModeSelectController::CheckNetworkAndStartStoryMode(bool isTryWeek, bool isAllowActiveScene,
                                                         std::function<void()> onLoadedSceneCb) {
    Label("Story mode");
    // Only the value 1 asks for a network check; with any other value the week starts at once.
    if (GameConfig::requireNetworkToPlay != 1) {
        StartWeek(isTryWeek, isAllowActiveScene, std::move(onLoadedSceneCb));
        return;
    }
    NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
    // When the network is required, a missing checker counts as no network.
    if (!network) {
        ShowUnlockToast(kNoNetworkToast);
        return;
    }
    network->checkNetwork([self = engine::Ref<ModeSelectController>(this), isTryWeek, isAllowActiveScene,
                           onLoadedSceneCb = std::move(onLoadedSceneCb)](bool reachable) {
        ModeSelectController* c = self.get();
        if (!c) return;
        // StartWeek is what sets isStarting, so a failed check has no flag to clear and the player
        // can tap again.
        if (!reachable) {
            ShowUnlockToast(kNoNetworkToast);
            return;
        }
        c->StartWeek(isTryWeek, isAllowActiveScene, onLoadedSceneCb);
    });
}

void ModeSelectController::StartWeek(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb) {
    LevelController* level = Level();
    if (!level) return;
    const auto songs = level->GetWeekSong(level->currentWeek);
    // The try-week path gets here without the checks of OnClickStartStoryMode, so an empty week is
    // caught here too, before the music stops, the flag is set and songs.front() is read.
    if (songs.empty()) return;
    StopMusic();
    PlayConfirm();
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    // From here EnterGuarded and OnClickStartStoryMode ignore taps. For a try week that does not
    // pay, AbandonTryWeek clears the flag.
    isStarting = true;
    const Difficulty difficulty = selectMode ? selectMode->currentDifficultMode : Difficulty::normal;
    // The week opens with its first song. The difficulty is passed as it stands now, so a switch
    // to normal has to happen before this call.
    StartCoroutine(EnterGameCor(songs.front(), level->gameMode, difficulty, isTryWeek, isAllowActiveScene,
                                std::move(onLoadedSceneCb)));
}

void ModeSelectController::OnClickTryWeekWithAds() {
    StopMusic();
    // The false holds the loaded scene back, so the advert plays while the game scene waits and
    // the callback decides what becomes of it.
    CheckNetworkAndStartStoryMode(true, false, [self = engine::Ref<ModeSelectController>(this)] {
        if (ModeSelectController* c = self.get()) c->OnTryWeekSceneLoaded();
    });
    Label("Try week");
}

// Each advert outcome has its own end: paid activates the held scene, failed and skipped both
// abandon it with different toasts. With no advert manager the failure branch runs at once.
void ModeSelectController::OnTryWeekSceneLoaded() {
    engine::Ref<ModeSelectController> self(this);
    Rewarded(
        [self] {
            if (ModeSelectController* c = self.get()) c->ActivateTryWeekScene();
        },
        [self] {
            if (ModeSelectController* c = self.get()) c->AbandonTryWeek(kNoAdsToast);
        },
        [self] {
            if (ModeSelectController* c = self.get()) c->AbandonTryWeek(kSkipToast);
        });
}

void ModeSelectController::AbandonTryWeek(const char* toast) {
    ShowUnlockToast(toast);
    // The cancel needs the handle, so pendingLoad is cleared only afterwards. Both flags are then
    // reset, or the screen would go on ignoring taps.
    engine::SceneManager::CancelSceneLoad(pendingLoad);
    pendingLoad = nullptr;
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    isStarting = false;
    isLoading = false;
}

void ModeSelectController::ActivateTryWeekScene() {
    isStarting = true;
    LevelController* level = Level();
    const bool hard = selectMode && selectMode->currentDifficultMode == Difficulty::hard;
    // The hard-mode question comes after the advert here, with the scene already loaded and held.
    // Either answer therefore ends in AllowActiveScene and does not start the week again.
    if (level && hard && !LevelController::IsWeekUnlockHardMode(level->gameMode, level->currentWeek)) {
        if (!CommonPopup::ins) {
            SetDifficulty(Difficulty::normal);
            AllowActiveScene();
        } else {
            // The loading overlay ends before the popup opens, so the question is not asked behind
            // it; the unlock branch starts it again.
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
            engine::Ref<ModeSelectController> self(this);
            ShowHardWarning(
                [self] {
                    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
                    if (ModeSelectController* c = self.get()) c->AllowActiveScene();
                },
                [self] {
                    ModeSelectController* c = self.get();
                    if (!c) return;
                    c->SetDifficulty(Difficulty::normal);
                    c->AllowActiveScene();
                    HidePopup();
                });
        }
    } else {
        AllowActiveScene();
    }
    // Sent without waiting for the popup's answer. Week 5 of the note-up story gives
    // "WeekSelect:NoteUpTryWeek:5".
    if (level) {
        const bool noteUp = level->gameMode == GameMode::StoryModeNoteUp;
        platform::Analytics::NewDesignEvent((noteUp ? "WeekSelect:NoteUpTryWeek:" : "WeekSelect:TryWeek:") +
                                            std::to_string(level->currentWeek));
    }
}

}  // namespace game
