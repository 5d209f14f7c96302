/*
 * Enabling the prompt starts a countdown whose end asks for the advert; the outcome is reported
 * through onAutoRun or onSkip. Callbacks hold weak references, so a prompt destroyed during the
 * advert raises no event, while the loading cover is still faded out.
 */
#include "services/RewardFullAutoShow.h"

#include "engine/GameObject.h"
#include "menus/AlphaLoading.h"
#include "presentation/TimeCountDown.h"
#include "services/AdsManager.h"

namespace game {

namespace {

constexpr float kLoadingFadeSeconds = 0.5f;

void EndLoading() {
    if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(kLoadingFadeSeconds);
}

}  // namespace

const engine::OperationTable* RewardFullAutoShow::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("ShowAdsReward", &RewardFullAutoShow::ShowAdsReward),
                                               engine::Op("Skip", &RewardFullAutoShow::Skip)});
    return &table;
}

void RewardFullAutoShow::OnEnable() {
    if (TimeCountDown* count = txtCountDown.get()) {
        engine::Ref<RewardFullAutoShow> self(this);
        count->StartRun(
            kCountdownSeconds,
            [self](bool) {
                if (self) self->OnCountDownFinished();
            },
            nullptr);
    }
    AdsManager* ads = AdsManager::ins.get();
    // Comes after the countdown was started, so that the Stop inside Skip ends it.
    if (!ads || !ads->IsRewardedInterstitialAdReady()) Skip();
}

void RewardFullAutoShow::OnCountDownFinished() {
    ShowAdsReward();
    // Hides the prompt without destroying it, so the advert's callbacks can still reach it and
    // raise their event.
    gameObject()->SetActive(false);
}

void RewardFullAutoShow::ShowAdsReward() {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        Skip();
        return;
    }
    engine::Ref<RewardFullAutoShow> self(this);
    // Shared by both unsuccessful outcomes, which therefore look the same to listeners.
    auto skipped = [self] {
        if (self) self->Skip();
        EndLoading();
    };
    ads->ShowRewardedInterstitialAd(
        [self] {
            if (self) self->onAutoRun.Invoke();
            EndLoading();
        },
        skipped, skipped);
}

void RewardFullAutoShow::Skip() {
    gameObject()->SetActive(false);
    if (TimeCountDown* count = txtCountDown.get()) count->Stop();
    // Raised last, when the prompt is already hidden and its countdown stopped.
    onSkip.Invoke();
}

}  // namespace game
