#pragma once
// The shooting mode's challenge match ("GameChallengeShooting"): the shooting match (sight, gun,
// passes, tap line, analytics names) carrying the challenge run itself, as the four-lane
// challenge match does. Every miss, score change and judged hit sends the live record over the
// bus; a broken goal pauses the match and opens "ChallengeGameResult"; a won song waits for its
// finished song to come back judged. There are no wrong-lane presses, so nothing else sends.

#include <memory>
#include <string>

#include "modes/shooting/ShottingGameController.h"
#include "progression/IGameActivityListener.h"
#include "progression/challenge/ChallengeRun.h"

namespace game {

class ShootingChallengeGameController
    : public engine::ComponentOf<ShootingChallengeGameController, ShottingGameController>,
      public IGameActivityListener {
public:
    ENGINE_OPERATIONS;
    ACTIVITY_HANDLER(ShootingChallengeGameController, BrokeChallengeActivity, FinishedSongActivity);

    const std::string& Id() const override { return run_.Id(); }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
    void Dispose() override;

    void StartMatch() override;
    void OnDestroy() override;

    void MissNote(int lane, int damage) override;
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
