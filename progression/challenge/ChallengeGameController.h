#pragma once
// The challenge match of the four-lane mode ("GameChallenge"): the ordinary match, listening to
// the activity bus (ChallengeMatch). Every miss, wrong press, score change and judged hit sends the
// live record over the bus; the scene's ChallengeEventHandler tests the goal on it and answers a
// broken goal, which pauses the match and opens "ChallengeGameResult". A won song is only
// reported: the result opens when the finished song comes back over the bus, after the handler has
// judged it.

#include "match/GameController.h"
#include "progression/challenge/ChallengeMatch.h"

namespace game {

class ChallengeGameController : public ChallengeMatch<ChallengeGameController, GameController> {
public:
    static constexpr const char* kReplayScene = SceneController::SCENE_GAME_CHALLENGE;

    void MissPressButton(int lane, bool withUpperLine) override;
};

}  // namespace game
