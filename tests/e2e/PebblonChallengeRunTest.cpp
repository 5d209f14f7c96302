// The ball-hop challenge match ("GameChallengePebblon") on "Sunrise Run" with a "No miss" goal, as
// the goal detail's Play starts it: left alone the ball lands beside a platform and the goal
// breaks in the middle of the song; the perfect player's drags put the ball on every platform and
// the goal is met at the end.

#include <gtest/gtest.h>

#include <memory>

#include "core/DataTransaction.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "modes/hop/PebblonChallengeGameController.h"
#include "progression/challenge/BaseChallenge.h"
#include "tests/e2e/ChallengeRunTest.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/HopDragScript.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::GameMode;
using game::SceneController;

class PebblonChallengeRunTest : public testing_support::ChallengeRunTest {
protected:
    game::PebblonChallengeGameController* Start() { return StartNoMissChallenge<game::PebblonChallengeGameController>(GameMode::PebblonFreePlay); }
};

TEST_F(PebblonChallengeRunTest, LeftAloneTheGoalBreaksMidSong) {
    game::PebblonChallengeGameController* match = Start();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SceneController::SCENE_GAME_CHALLENGE_PEBBLON);
    EXPECT_EQ(game::LevelController::ins->gameMode, GameMode::Challenge);
    ASSERT_NE(match->ball(), nullptr) << "the challenge scene has the ball-hop road";
    ExpectBrokenMidSong();
}

TEST_F(PebblonChallengeRunTest, ABallLandingOnEveryPlatformMeetsTheGoalAtTheEnd) {
    game::PebblonChallengeGameController* match = Start();
    ASSERT_NE(match, nullptr);
    // The match plays: the finger goes down on the next frame.
    engine::Input::AddSource(std::make_shared<testing_support::HopDragScript>());
    int perfect = 0, others = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const game::GameController* m = Match()) {
                perfect = m->perfectCount;
                others = m->goodCount + m->coolCount + m->badCount + m->missCount;
            }
            return ActiveScene() == SceneController::SCENE_CHALLENGE_GAME_RESULT;
        },
        60 * 90));
    Step(3);
    game::DataTransaction* handover = game::DataTransaction::Instance();
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_GT(perfect, 20) << "the dragged ball comes down on every mark";
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(handover->challengeGoalPassed);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeStorage_GetOver_warm-up_no-miss", 0), 1);
    EXPECT_EQ(logs->CountContaining("Broke Challenge!!!"), 0);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(PebblonChallengeRunTest, AReplayPreloadsTheBallHopChallenge) {
    game::PebblonChallengeGameController* match = Start();
    ASSERT_NE(match, nullptr);
    match->StartLoadNextLevel();
    ASSERT_TRUE(match->pendingSceneLoad);
    EXPECT_EQ(match->pendingSceneLoad->sceneName, SceneController::SCENE_GAME_CHALLENGE_PEBBLON);
}

}  // namespace
