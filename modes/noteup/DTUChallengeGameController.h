#pragma once
// The note-up challenge match ("GameChallengeDownToUp"): a challenge run played with the note-up
// rules. It is the note-up match (rising notes, the upper perfect line, its hit windows and
// analytics names), listening to the activity bus as the four-lane challenge match does
// (ChallengeMatch): every miss, wrong press, score change and judged hit sends the live record, a
// broken goal pauses the match and opens "ChallengeGameResult", and a won song opens it when the
// finished song comes back over the bus. The game mode stays as the challenge's start set it: this
// match writes none.

#include "modes/noteup/DTUGameController.h"
#include "progression/challenge/ChallengeMatch.h"

namespace game {

class DTUChallengeGameController : public ChallengeMatch<DTUChallengeGameController, DTUGameController> {
  public:
    static constexpr const char* kReplayScene = SceneController::SCENE_GAME_CHALLENGE_NOTE_UP;

    void MissPressButton(int lane, bool withUpperLine) override;
};

}  // namespace game
