#pragma once
// A mode's challenge match as the goal detail's Play starts it: a road map of one node,
// "warm-up", playing a "No miss" goal on "Sunrise Run" on normal, then the challenge's game
// scene for the mode.

#include <gtest/gtest.h>

#include "core/DataTransaction.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "match/GameController.h"
#include "progression/challenge/BaseChallenge.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/SongFixtures.h"

namespace testing_support {

class ChallengeRunTest : public EndToEndTest {
protected:
    void TearDown() override {
        game::BaseChallenge::ResetPlaying();
        EndToEndTest::TearDown();
    }

    // Answers the mode's challenge match once it plays, or null.
    template <class M>
    M* StartNoMissChallenge(game::GameMode mode) {
        Restart();
        game::LevelController* level = MakeLevelController(engine::Resources::Load<game::SongData>("SongData"));
        Step();
        map.Add("warm-up");
        map["warm-up"]->challengeAchievements = {MissGoal("no-miss", "demo-sunrise")};
        map["warm-up"]->SetPlaying(map["warm-up"]->challengeAchievements.front());
        level->gameModeChallenge = mode;
        level->gameDifficultMode = game::Difficulty::normal;
        level->StartGame(game::GameMode::Challenge, "demo-sunrise", false);
        engine::SceneManager::LoadScene(game::LevelController::GetSceneGameName());
        if (!StepUntilPlaying()) return nullptr;
        return dynamic_cast<M*>(Match());
    }

    // Left alone, the "No miss" goal breaks in the middle of the song: one break, the broken result,
    // no pass.
    void ExpectBrokenMidSong() {
        float brokeAt = 0.0f;
        ASSERT_TRUE(StepUntil(
            [&] {
                if (game::GameController* m = Match()) brokeAt = m->currentTimeMusic;
                return ActiveScene() == game::SceneController::SCENE_CHALLENGE_GAME_RESULT;
            },
            60 * 60));
        Step(3);
        EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::CHALLENGE_BROKEN);
        EXPECT_LT(brokeAt, 30.0f) << "broken in the middle of the song";
        EXPECT_EQ(logs->CountContaining("Broke Challenge!!!"), 1);
        EXPECT_FALSE(game::DataTransaction::Instance()->challengeGoalPassed);
    }

    ChallengeMap map;
};

}  // namespace testing_support
