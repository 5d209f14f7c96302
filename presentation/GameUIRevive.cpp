// The revive offer of the HUD: which revive panel a loss shows, and the revive by a rewarded
// advert from the game scene's revive button.

#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "match/GameController.h"
#include "menus/AlphaLoading.h"
#include "menus/CommonPopup.h"
#include "presentation/GameUI.h"
#include "presentation/ReplayGame.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"

namespace game {

namespace {

constexpr float kLoadingFadeSeconds = 0.5f;

void EndAdvertLoading() {
    if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(kLoadingFadeSeconds);
}

void ShowNoAdsPopup() {
    CommonPopup* popup = CommonPopup::ins.get();
    if (!popup) return;
    engine::Ref<CommonPopup> ref(popup);
    popup->Show(
        GameUI::kNoAdsTitle, GameUI::kNoAdsMessage, GameUI::kNoAdsButton,
        [ref] {
            if (ref) ref->Hide();
        },
        true);
}

}  // namespace

void GameUI::ShowReplayScreen() {
    // The panel is shown before the flag is set, so it still sees this run's free offer.
    if (ReplayGame::IsLaunchFreeRevivalDue()) {
        ShowPanel(gReplayScreen.get(), true);
        PlayerStatsStore::freeRevivalOffered = true;
        return;
    }
    const float t = ReplayGame::CurrentMusicTime();
    if (!ReplayGame::IsEarlyLoss(t)) {
        AdsManager* ads = AdsManager::ins.get();
        // Asked first in any case: it also requests an advert when none is held.
        const bool ready = ads && ads->IsRewardedInterstitialAdReady();
        ShowPanel((ready && GameConfig::replayDialogType == 0) ? gReplayAutoScreen.get() : gReplayScreen.get(), true);
        return;
    }
    ShowPanel(gReplayScreen.get(), true);
    PlayerStatsStore::freeRevivalOffered = true;
}

void GameUI::StopReviveCountdowns() {
    for (engine::GameObject* panel : {gReplayScreen.get(), gReplayAutoScreen.get()})
        if (ReplayGame* replay = panel ? panel->GetComponent<ReplayGame>() : nullptr) replay->StopCountDown();
}

void GameUI::ShowAdsRewardToRevival() {
    // The advert is the way out of the panel now: no countdown may start another one behind it.
    StopReviveCountdowns();
    AdsManager* ads = AdsManager::ins.get();
    auto failed = [] {
        ShowNoAdsPopup();
        EndAdvertLoading();
    };
    if (!ads) {
        failed();
        return;
    }
    engine::Ref<GameUI> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (self) self->OnRevivalAdRewarded();
        },
        failed,
        [] {
            if (GameController* match = GameController::THIS.get()) match->gameOver();
            EndAdvertLoading();
        },
        true);
}

void GameUI::OnRevivalAdRewarded() {
    ShowPanel(gReplayAutoScreen.get(), false);
    ShowPanel(gReplayScreen.get(), false);
    if (GameController* match = GameController::THIS.get()) match->Revival(false);
    EndAdvertLoading();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

}  // namespace game
