#pragma once
// The ball-hop challenge match ("GameChallengePebblon"): the ball-hop match, listening to the
// activity bus as every challenge match does (ChallengeMatch). Each wrong landing and each scored
// landing sends the live record; a broken goal puts the ball back on its last platform and opens
// "ChallengeGameResult"; a won song opens it when the finished song comes back judged.

#include "modes/hop/PebblonGameController.h"
#include "progression/challenge/ChallengeMatch.h"

namespace game {

class PebblonChallengeGameController
    : public ChallengeMatch<PebblonChallengeGameController, PebblonGameController> {
public:
    static constexpr const char* kReplayScene = SceneController::SCENE_GAME_CHALLENGE_PEBBLON;

    // The record is made in the ball-hop mode; the run then plays as a challenge.
    void StartMatch() override;
    void MissPressButton(int lane) override;
};

}  // namespace game
