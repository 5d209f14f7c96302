#pragma once
// A revive panel of the HUD: the plain one (a free revive or one for an advert) and the automatic
// one, whose short countdown starts a rewarded advert by itself. Each time the panel shows it
// picks its revive button and starts its countdown; every way out of the panel stops the
// countdown, so no advert and no loss can follow a revive the player has already taken.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class TimeCountDown;

class ReplayGame : public engine::ComponentOf<ReplayGame> {
public:
    ENGINE_OPERATIONS;

    static constexpr int kCountdownSeconds = 3;

    engine::Ref<TimeCountDown> txtCountDown;        // optional
    engine::Ref<engine::GameObject> btnRevival;     // optional: revive by advert
    engine::Ref<engine::GameObject> btnFreeRevival; // optional

    void OnEnable() override;
    void OnDisable() override;

    void OnRevivalCountdownDone(bool ok);
    // A rewarded interstitial; its reward revives with full health.
    void ShowAdsRewardToRevival();
    void FreeRevival();
    // Declines the revive: the song is lost.
    void Skip();
    void StopCountDown();

    // The launch-count rule: this run's free revive has not been offered yet and the game has
    // been launched at most freeReviveMaxSessions times.
    static bool IsLaunchFreeRevivalDue();
    // The match's music time, 0 without a match.
    static float CurrentMusicTime();
    // A loss this early in the song may always be revived for free (with half health).
    static bool IsEarlyLoss(float musicTime);

private:
    void HideOwnPanel();
};

}  // namespace game
