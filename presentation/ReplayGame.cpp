/*
 * Runs a panel that offers the player a revive after a loss and carries out the answer. Enabling
 * it starts the countdown and picks one of two buttons; the countdown's end, a button or a skip
 * then leads to Revive or LoseSong on the current match. The advert path settles the outcome
 * later, in the callbacks handed to AdsManager. The match, music, loading overlay and advert
 * helpers are looked up at each use and may be absent.
 */
#include "presentation/ReplayGame.h"

#include "chart/MusicController.h"
#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "match/GameController.h"
#include "menus/AlphaLoading.h"
#include "presentation/TimeCountDown.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"

namespace game {

namespace {

constexpr float kLoadingFadeSeconds = 0.5f;

// Ends the overlay an advert left, without making one to end.
void EndAdvertLoading() {
    if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(kLoadingFadeSeconds);
}

void StopMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void LoseSong() {
    if (GameController* match = GameController::THIS.get()) match->gameOver();
}

void Revive(bool free) {
    if (GameController* match = GameController::THIS.get()) match->Revival(free);
}

}  // namespace

const engine::OperationTable* ReplayGame::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("ShowAdsRewardToRevival", &ReplayGame::ShowAdsRewardToRevival),
                              engine::Op("FreeRevival", &ReplayGame::FreeRevival), engine::Op("Skip", &ReplayGame::Skip),
                              engine::Op("OnRevivalCountdownDone", &ReplayGame::OnRevivalCountdownDone)});
    return &table;
}

// The limit is inclusive: with a maximum of 3, the third session still qualifies and the fourth
// does not.
bool ReplayGame::IsLaunchFreeRevivalDue() {
    return !PlayerStatsStore::freeRevivalOffered &&
           PlayerStatsStore::GetSessionCount() <= GameConfig::freeReviveMaxSessions;
}

// Either the match or its clock may be missing; both cases read as 0, the earliest possible moment
// of a song.
float ReplayGame::CurrentMusicTime() {
    GameController* match = GameController::THIS.get();
    MusicController* clock = match ? match->musicController.get() : nullptr;
    return clock ? clock->GetCurrentTimePlay() : 0.0f;
}

bool ReplayGame::IsEarlyLoss(float musicTime) {
    return musicTime <= static_cast<float>(GameConfig::freeReviveMaxSongTime);
}

void ReplayGame::OnEnable() {
    if (TimeCountDown* count = txtCountDown.get()) {
        // The callback is stored in the countdown, so it holds a checked reference and does
        // nothing once this panel is gone.
        engine::Ref<ReplayGame> self(this);
        count->StartRun(
            kCountdownSeconds,
            [self](bool ok) {
                if (self) self->OnRevivalCountdownDone(ok);
            },
            [](int) {});
    }
    engine::GameObject* paid = btnRevival.get();
    engine::GameObject* free = btnFreeRevival.get();
    // The choice needs both buttons. With one missing, visibility stays as the scene set it, but
    // the countdown above is already running.
    if (!paid || !free) return;
    const bool showFree = IsLaunchFreeRevivalDue() || IsEarlyLoss(CurrentMusicTime());
    free->SetActive(showFree);
    paid->SetActive(!showFree);
}

void ReplayGame::OnDisable() { StopCountDown(); }

void ReplayGame::StopCountDown() {
    if (TimeCountDown* count = txtCountDown.get()) count->Stop();
}

void ReplayGame::HideOwnPanel() { gameObject()->SetActive(false); }

// Running out of time counts as accepting the advert, whatever flag the countdown passes.
void ReplayGame::OnRevivalCountdownDone(bool) {
    ShowAdsRewardToRevival();
    HideOwnPanel();
}

void ReplayGame::ShowAdsRewardToRevival() {
    StopCountDown();
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        // Without an advert service no callback would ever come, so the loss is settled here at
        // once.
        LoseSong();
        return;
    }
    // Serves both remaining outcomes of the advert call, so each ends in a loss and closes the
    // overlay.
    auto lost = [] {
        LoseSong();
        EndAdvertLoading();
    };
    ads->ShowRewardedInterstitialAd(
        [] {
            Revive(false);
            EndAdvertLoading();
            StopMusic();
        },
        lost, lost);
}

void ReplayGame::FreeRevival() {
    HideOwnPanel();
    StopCountDown();
    // The flag tells the match which rule granted the revive: true for an early loss, false when
    // only the launch-count rule made it free.
    Revive(IsEarlyLoss(CurrentMusicTime()));
    StopMusic();
}

void ReplayGame::Skip() {
    HideOwnPanel();
    LoseSong();
    StopCountDown();
}

}  // namespace game
