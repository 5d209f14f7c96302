/*
 * Starts the shooting match first, then turns the run into a challenge.
 */
#include "modes/shooting/ShootingChallengeGameController.h"

namespace game {

void ShootingChallengeGameController::StartMatch() {
    Super::StartMatch();
    ChallengeRun::PlayAsChallenge();
}

}  // namespace game
