#pragma once
// The challenge match of the four-lane mode ("GameChallenge"): the ordinary match, listening to
// the activity bus. Every miss, wrong press, score change and judged hit sends the live record
// over the bus; the scene's ChallengeEventHandler tests the goal on it and answers a broken goal,
// which pauses the match and opens "ChallengeGameResult". A won song is only reported: the result
// opens when the finished song comes back over the bus, after the handler has judged it.

#include <memory>
#include <string>

#include "match/GameController.h"
#include "progression/IGameActivityListener.h"
#include "progression/challenge/ChallengeRun.h"

namespace game {

class ChallengeGameController : public engine::ComponentOf<ChallengeGameController, GameController>,
                                public IGameActivityListener {
public:
    ENGINE_OPERATIONS;
    ACTIVITY_HANDLER(ChallengeGameController, BrokeChallengeActivity, FinishedSongActivity);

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
