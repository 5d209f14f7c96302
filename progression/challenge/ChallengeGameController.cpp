/*
 * Runs the inherited miss handling first, then pushes a live update of the match.
 */
#include "progression/challenge/ChallengeGameController.h"

namespace game {

void ChallengeGameController::MissPressButton(int lane, bool withUpperLine) {
    Super::MissPressButton(lane, withUpperLine);
    ChallengeRun::PushLiveUpdate(*this);
}

}  // namespace game
