#pragma once
// The controller of "ChallengeGameResult", where every challenge run ends: the broken-run panel,
// the finished-run panel (WIN or LOSE by the run's verdict), or the ordinary game-over screen of a
// lost song. It pushes no activity: the challenge match has pushed its own.

#include "core/GameResultSceneController.h"
#include "engine/Ref.h"

namespace game {

class ChallengeBrokenGameResult;
class ChallengeGameResult;

class ChallengeGameResultController
    : public engine::ComponentOf<ChallengeGameResultController, GameResultSceneController> {
public:
    engine::Ref<ChallengeBrokenGameResult> challengeBrokenGameResult;
    engine::Ref<ChallengeGameResult> challengeGameResult;

    void ShowOutcomeScreen() override;
    // The challenge game scene of the chosen mode, held for a replay (started once).
    void StartLoadNextLevel() override;
};

}  // namespace game
