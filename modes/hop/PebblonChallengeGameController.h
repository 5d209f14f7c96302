#pragma once
// The ball-hop challenge match ("GameChallengePebblon"): the ball-hop match, listening to the
// activity bus as every challenge match does (ChallengeRun). Each wrong landing and each scored
// landing sends the live record; a broken goal puts the ball back on its last platform and opens
// "ChallengeGameResult"; a won song opens it when the finished song comes back judged.

#include <memory>
#include <string>

#include "modes/hop/PebblonGameController.h"
#include "progression/IGameActivityListener.h"
#include "progression/challenge/ChallengeRun.h"

namespace game {

class PebblonChallengeGameController : public engine::ComponentOf<PebblonChallengeGameController, PebblonGameController>,
                                       public IGameActivityListener {
public:
    ENGINE_OPERATIONS;
    ACTIVITY_HANDLER(PebblonChallengeGameController, BrokeChallengeActivity, FinishedSongActivity);

    const std::string& Id() const override { return run_.Id(); }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
    void Dispose() override;

    // The record is made in the ball-hop mode; the run then plays as a challenge.
    void StartMatch() override;
    void Start() override;
    void OnDestroy() override;

    void MissPressButton(int lane) override;
    void MissNote(int lane, int damage) override;
    void updateScore(int value) override;
    RatingKind PlayBoxTouchedEffectText(BoxBase* box) override;
    void ShowWinResult() override;
    void gameOver() override;
    void ShowResult(GameResultKind kind) override;
    void StoreResult(GameResultKind kind) override;
    void StartLoadNextLevel() override;
    engine::Routine GoToHomeCor() override;
    void GoToModeSelect();

private:
    ChallengeRun run_;
};

}  // namespace game
