/*
 * Shows one challenge goal and carries the press of Play through to the game scene.
 * OnPlayButtonClicked asks for a rewarded ad when the goal was passed by ads, PlaySong checks the
 * network if configured, StartSelectedSong sets up the play state, and EnterGameCor fetches the
 * song's pack if needed and may show another ad before LoadGameScene. The starting_ flag is set at
 * the press and blocks Show, Hide and a second press until GiveBack clears it on a failure.
 * Callbacks reach the panel through a Ref that they check before use.
 */
#include "progression/challenge/ChallengeAchievementDetail.h"

#include <algorithm>

#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/NetworkConnectionStatus.h"
#include "menus/SceneLoading.h"
#include "menus/TabHeader.h"
#include "menus/ToastManager.h"
#include "presentation/audio/AudioManager2.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "services/AdsManager.h"
#include "services/AssetDeliveryDownload.h"

namespace game {

namespace {

constexpr float kEnterDelay = 1.0f;

void Toast(const char* text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

// The on state is set even for a hidden tab, so a tab lit for the previous goal does not stay lit.
void SetTab(TabHeader* tab, bool shown, bool on) {
    if (!tab) return;
    tab->gameObject()->SetActive(shown);
    tab->setActive(on);
}

}  // namespace

const engine::OperationTable* ChallengeAchievementDetail::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("Hide", &ChallengeAchievementDetail::Hide),
         engine::Op("SelectNoteDownMode", &ChallengeAchievementDetail::SelectNoteDownMode),
         engine::Op("SelectNoteUpMode", &ChallengeAchievementDetail::SelectNoteUpMode),
         engine::Op("SelectPebblonMode", &ChallengeAchievementDetail::SelectPebblonMode),
         engine::Op("SelectShootingGameMode", &ChallengeAchievementDetail::SelectShootingGameMode),
         engine::Op("OnPlayButtonClicked", &ChallengeAchievementDetail::OnPlayButtonClicked)});
    return &table;
}

void ChallengeAchievementDetail::Show(std::shared_ptr<BaseChallenge> node,
                                      std::shared_ptr<ChallengeAchievement> shown) {
    // A goal being started keeps the panel as it is.
    if (starting_ || !node || !shown) return;
    challenge = std::move(node);
    goal = std::move(shown);
    if (engine::Text* text = txtDescription.get()) text->text = goal->Description();
    if (engine::Text* text = txtTitle.get()) text->text = goal->Title();
    if (engine::GameObject* icon = adsIcon.get()) icon->SetActive(goal->IsPassedByAds(challenge->id));
    gameObject()->SetActive(true);
    if (engine::Image* image = imgIcon.get()) {
        const LevelController* level = LevelController::ins.get();
        const std::shared_ptr<Song> song = level ? level->GetSong(goal->SongId()) : nullptr;
        // Cleared when no song is found, so the previous goal's icon does not remain.
        image->sprite = song ? song->opCharacterIcon : nullptr;
    }
    const std::vector<GameMode> modes = goal->GameModes();
    const GameMode first = modes.front();
    // The stored mode starts out the same as the lit tab, so Play works without choosing one. With
    // modes FreePlayNoteUp and PebblonFreePlay, two tabs show, the note-up one is on and
    // FreePlayNoteUp is stored.
    if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = first;
    auto offered = [&modes](GameMode mode) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); };
    SetTab(noteDownButton.get(), offered(GameMode::FreePlay), first == GameMode::FreePlay);
    SetTab(noteUpButton.get(), offered(GameMode::FreePlayNoteUp), first == GameMode::FreePlayNoteUp);
    SetTab(pebblonButton.get(), offered(GameMode::PebblonFreePlay), first == GameMode::PebblonFreePlay);
    SetTab(shootingGameButton.get(), offered(GameMode::FreePlayShottingGame),
           first == GameMode::FreePlayShottingGame);
}

// Refused while a goal is starting, since the pending callbacks and EnterGameCor still work
// through this panel.
void ChallengeAchievementDetail::Hide() {
    if (!starting_) gameObject()->SetActive(false);
}

void ChallengeAchievementDetail::SelectMode(GameMode mode) {
    if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = mode;
}

void ChallengeAchievementDetail::SelectNoteDownMode() { SelectMode(GameMode::FreePlay); }
void ChallengeAchievementDetail::SelectNoteUpMode() { SelectMode(GameMode::FreePlayNoteUp); }
void ChallengeAchievementDetail::SelectPebblonMode() { SelectMode(GameMode::PebblonFreePlay); }
void ChallengeAchievementDetail::SelectShootingGameMode() { SelectMode(GameMode::FreePlayShottingGame); }

void ChallengeAchievementDetail::OnPlayButtonClicked() {
    if (starting_ || !challenge || !goal) return;
    // Set before the calls below, because GiveBack may clear it within this very press, for
    // example when there is no AdsManager.
    starting_ = true;
    if (!goal->IsPassedByAds(challenge->id)) {
        PlayGoal();
        return;
    }
    engine::Debug::Log("REQUIRE ADS!!!");
    AdsManager* ads = AdsManager::ins.get();
    // The ad may answer after the panel is gone; a captured this would then dangle, while the Ref
    // can be checked.
    engine::Ref<ChallengeAchievementDetail> self(this);
    auto noAds = [self] {
        engine::Debug::Log("No ads avaiable now");
        if (ChallengeAchievementDetail* panel = self.get()) panel->GiveBack(kNoAdsToast);
    };
    if (ads) {
        ads->ShowRewardedAd(
            [self] {
                if (ChallengeAchievementDetail* panel = self.get()) panel->PlayGoal();
            },
            noAds, nullptr, /*hideLoading=*/true);
    } else {
        noAds();
    }
    AnalyticsEventLoggers::instance.ChallengeEventLogger().OnWatchAdsToPlay(challenge->id, goal->id);
}

// SetPlaying runs as soon as PlaySong returns, without waiting for a later network answer. When
// the song starts at once, it still comes before the scene load, because EnterGameCor first waits
// kEnterDelay.
void ChallengeAchievementDetail::PlayGoal() {
    PlaySong();
    challenge->SetPlaying(goal);
}

void ChallengeAchievementDetail::PlaySong() {
    // Only the value 1 asks for the check; with 0 or 2 the song starts at once.
    if (GameConfig::requireNetworkToPlay != 1) {
        StartSelectedSong();
        return;
    }
    NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
    if (!network) {
        GiveBack(kNoNetworkToast);
        return;
    }
    engine::Ref<ChallengeAchievementDetail> self(this);
    network->checkNetwork([self](bool connected) {
        ChallengeAchievementDetail* panel = self.get();
        if (!panel) return;
        if (connected) panel->StartSelectedSong();
        else panel->GiveBack(kNoNetworkToast);
    });
}

void ChallengeAchievementDetail::StartSelectedSong() {
    LevelController* level = LevelController::ins.get();
    if (!level) {
        engine::Debug::LogError("ChallengeAchievementDetail: no play state to start " + goal->SongId() + " with");
        // No toast here: the failure is only logged, and the panel can be used again.
        GiveBack(nullptr);
        return;
    }
    level->gameDifficultMode = goal->difficultMode;
    level->isSwapCharacter = false;
    // The mode passed is Challenge; the one picked on the tabs travels separately in
    // gameModeChallenge.
    level->StartGame(GameMode::Challenge, goal->SongId(), false);
    if (AudioManager2* audio = AudioManager2::Instance()) {
        audio->StopBGM();
        audio->PlaySFX(SceneController::kConfirmSound, "", -1.0f);
    }
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    StartCoroutine(EnterGameCor(goal->SongId()));
    AnalyticsEventLoggers::instance.ChallengeEventLogger().OnStartedChallenge(challenge->id, goal->id);
}

// Takes the id by value: the caller passes a temporary, and a reference to it would dangle after
// the first co_await.
engine::Routine ChallengeAchievementDetail::EnterGameCor(std::string songId) {
    const LevelController* level = LevelController::ins.get();
    const std::shared_ptr<Song> song = level ? level->GetSong(songId) : nullptr;
    co_await engine::Wait(kEnterDelay);
    if (song && !song->isIncludeInBuild) {
        engine::Debug::Log("This song is load from server");
        AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
        // The pack may answer after this routine has stopped: the flag outlives it.
        auto failed = std::make_shared<bool>(false);
        packs->LoadPack(song, nullptr, [failed] { *failed = true; });
        // Polls once per fixed step and ends on either signal; without the failed flag, a pack
        // that never becomes done would hold the loop forever.
        while (!packs->isDone && !*failed) {
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->ShowCustomLoadingText(packs->statusText);
            co_await engine::FixedStep();
        }
        // A download that is done but brought no map counts as failed too.
        if (*failed || !packs->HasLoadedMap()) {
            // StartSelectedSong opened the loading screen, so it is closed before the player gets
            // the panel back.
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
            GiveBack(kPackFailToast);
            co_return;
        }
    }
    AdsManager* ads = AdsManager::ins.get();
    // Goes straight to the scene without an ad manager, in early sessions, or when this play
    // already went through the rewarded ad step. With a minimum of 3, a session count of 2 skips
    // the ad and 3 does not.
    if (!ads || PlayerStatsStore::GetSessionCount() < GameConfig::minSessionsForInterstitial ||
        goal->IsPassedByAds(challenge->id)) {
        LoadGameScene();
        co_return;
    }
    engine::Ref<ChallengeAchievementDetail> self(this);
    ads->ShowAdsAndLoading(
        false,
        [self](bool shown) {
            // When an ad was shown, this callback does nothing and leaves the load to the second
            // one.
            if (ChallengeAchievementDetail* panel = self.get(); panel && !shown) panel->LoadGameScene();
        },
        [self] {
            if (ChallengeAchievementDetail* panel = self.get()) panel->LoadGameScene();
        });
}

void ChallengeAchievementDetail::LoadGameScene() {
    if (auto load = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameChallengeName()))
        load->allowSceneActivation = true;
}

void ChallengeAchievementDetail::GiveBack(const char* toast) {
    starting_ = false;
    if (toast) Toast(toast);
}

}  // namespace game
