#pragma once
// What the game scene hands to the result scene: the outcome of the last match, its counts and
// accuracy (written for a won match only; a loss keeps those of the last win), its record and the
// activity that finished it or the context of a broken challenge. Found or created on first use;
// survives scene changes.

#include <memory>

#include "core/MatchRecorder.h"
#include "core/Singleton.h"
#include "progression/AchievementCondition.h"
#include "progression/GameActivity.h"

namespace engine {
class Animator;
}

namespace game {

class TwoJondalGamePlay;

enum class GameResultKind { WIN = 0, LOSE = 1, CHALLENGE_BROKEN = 2 };

class DataTransaction : public Singleton<DataTransaction> {
public:
    float gameAccuracy = 0.0f;
    int topPercent = 0;
    int perfectCount = 0;
    int goodCount = 0;
    int coolCount = 0;
    int badCount = 0;
    int missCount = 0;
    GameResultKind gameResult = GameResultKind::LOSE;
    std::shared_ptr<MatchRecorder> matchRecorder;
    // A copy of the stage's own game-over animation kept under this holder's object, so it outlives
    // the game scene; the game-over panel plays it, destroys it and clears the field.
    engine::Ref<engine::Animator> animCustomGameOver;
    std::shared_ptr<BrokeChallengeContext> onBrokeChallengeContext;
    std::shared_ptr<FinishedSongActivity> onFinishedSongActivity;
    // The challenge run's verdict on its finished song, reached once by the run's handler.
    bool challengeGoalPassed = false;
    std::shared_ptr<TwoJondalGamePlay> twoJondalGamePlay;
};

}  // namespace game
