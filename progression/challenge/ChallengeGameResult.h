#pragma once
// The panel of a finished challenge song: WIN when the run's handler found the goal met, LOSE
// otherwise (also for a song won without meeting it), with the goal's end texts. The verdict is
// the one the run reached; the panel never judges the song again (a counting goal judged twice
// would count twice).

#include <memory>

#include "engine/Ref.h"
#include "presentation/QuavGameResult.h"

namespace game {

class BaseChallenge;
class ChallengeAchievement;
class ChallengeController;
class FinishedSongActivity;

class ChallengeGameResult : public engine::ComponentOf<ChallengeGameResult, QuavGameResult> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kWinText = "<color=#00FF00>WIN</color>";
    static constexpr const char* kLoseText = "<color=#FF0000>LOSE</color>";

    engine::Ref<engine::Text> txtGameResult;
    engine::Ref<ChallengeController> challengeController;
    std::shared_ptr<BaseChallenge> challenge;
    std::shared_ptr<ChallengeAchievement> goal;
    bool passed = false;

    void Show(std::shared_ptr<BaseChallenge> node, std::shared_ptr<ChallengeAchievement> shown,
              const std::shared_ptr<FinishedSongActivity>& finished);
    void OnClickBtnUnlockAndNext() override;
    void OnClickBtnReplay() override;
    // Back to the road map, where the nodes after a passed goal now stand open.
    void OnClickBtnRoadMap();

    void Start() override {}
    void OnClickBtnNext() override {}
    void RefreshResultButtons() override {}
    engine::Routine UpdateInfo() override;
};

}  // namespace game
