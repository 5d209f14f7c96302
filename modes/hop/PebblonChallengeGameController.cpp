/*
 * Wraps the ball-hop match for a challenge, with the base step first and the challenge's own after
 * it.
 */
#include "modes/hop/PebblonChallengeGameController.h"

namespace game {

void PebblonChallengeGameController::StartMatch() {
    Super::StartMatch();
    ChallengeRun::PlayAsChallenge();
}

void PebblonChallengeGameController::MissPressButton(int lane) {
    Super::MissPressButton(lane);
    ChallengeRun::PushLiveUpdate(*this);
}

}  // namespace game
