#pragma once
// The revive screen's automatic prompt: three seconds after it shows, a rewarded interstitial
// plays by itself. An earned reward runs `onAutoRun`; no advert held, a failed or skipped advert,
// or the player's own skip runs `onSkip`. With no advert held the prompt skips at once, and the
// question also asks for one to be loaded.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class TimeCountDown;

class RewardFullAutoShow : public engine::ComponentOf<RewardFullAutoShow> {
public:
    ENGINE_OPERATIONS;

    static constexpr int kCountdownSeconds = 3;

    engine::Event<> onAutoRun;
    engine::Event<> onSkip;
    engine::Ref<TimeCountDown> txtCountDown;

    void OnEnable() override;

    void ShowAdsReward();
    void Skip();

private:
    void OnCountDownFinished();
};

}  // namespace game
