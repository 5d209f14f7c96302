/*
 * Lets the base match handle a wrong press first, then pushes the live update.
 */
#include "modes/noteup/DTUChallengeGameController.h"

namespace game {

void DTUChallengeGameController::MissPressButton(int lane, bool withUpperLine) {
    Super::MissPressButton(lane, withUpperLine);
    ChallengeRun::PushLiveUpdate(*this);
}

}  // namespace game
