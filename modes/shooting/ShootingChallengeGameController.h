#pragma once
// The shooting mode's challenge match ("GameChallengeShooting"): the shooting match (sight, gun,
// passes, tap line, analytics names) carrying the challenge run, as the four-lane challenge match
// does (ChallengeMatch). Every miss, score change and judged hit sends the live record over the
// bus; a broken goal pauses the match and opens "ChallengeGameResult"; a won song waits for its
// finished song to come back judged. There are no wrong-lane presses, so nothing else sends.

#include "modes/shooting/ShottingGameController.h"
#include "progression/challenge/ChallengeMatch.h"

namespace game {

class ShootingChallengeGameController
    : public ChallengeMatch<ShootingChallengeGameController, ShottingGameController> {
public:
    static constexpr const char* kReplayScene = SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME;

    // The shooting start sets its own mode first; the run is a challenge.
    void StartMatch() override;
};

}  // namespace game
