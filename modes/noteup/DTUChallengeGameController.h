#pragma once
// The note-up challenge match ("GameChallengeDownToUp"): a challenge run played with the note-up
// rules. It is the note-up match (rising notes, the upper perfect line, its hit windows and
// analytics names), listening to the activity bus as the four-lane challenge match does: every
// miss, wrong press, score change and judged hit sends the live record, a broken goal pauses the
// match and opens "ChallengeGameResult", and a won song opens it when the finished song comes
// back over the bus. The first outcome of a run is its result (ChallengeRun).

#include <memory>
#include <string>

#include "modes/noteup/DTUGameController.h"
#include "progression/IGameActivityListener.h"
#include "progression/challenge/ChallengeRun.h"

namespace game {

class DTUChallengeGameController : public engine::ComponentOf<DTUChallengeGameController, DTUGameController>,
                                   public IGameActivityListener {
  public:
    ENGINE_OPERATIONS;
    ACTIVITY_HANDLER(DTUChallengeGameController, BrokeChallengeActivity, FinishedSongActivity);

    const std::string& Id() const override { return run_.Id(); }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
    void Dispose() override;

    void Start() override;
    void OnDestroy() override;

    void MissNote(int lane, int damage) override;
    void MissPressButton(int lane, bool withUpperLine) override;
    void updateScore(int value) override;
    RatingKind PlayBoxTouchedEffectText(BoxBase* box) override;
    void ShowWinResult() override;
    void gameOver() override;
    void ShowResult(GameResultKind kind) override;
    void StoreResult(GameResultKind kind) override;
    void StartLoadNextLevel() override;
    engine::Routine GoToHomeCor() override;
    // Leaves for the mode select (a button of the scene).
    void GoToModeSelect();

  private:
    ChallengeRun run_;
};

}  // namespace game
