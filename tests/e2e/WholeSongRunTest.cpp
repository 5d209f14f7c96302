// Each of the first two demo songs at each difficulty, and two of the later ones (one of them
// served from an asset pack) on hard, picked on the launcher by a script and played by the perfect
// player: the whole road of a song (level setup, countdown, notes, judgement, health, the HUD and
// the end sequence) up to the result screen. The song is won with every note PERFECT and the
// score the chart gives.

#include <gtest/gtest.h>

#include <string>

#include "chart/HealthBar.h"
#include "core/DataTransaction.h"
#include "core/GameMode.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Input.h"
#include "match/GameController.h"
#include "tests/e2e/EndToEndTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::Difficulty;
using game::GameState;

struct Choice {
    const char* song;
    Difficulty difficulty;
};

class WholeSongRunTest : public testing_support::EndToEndTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(WholeSongRunTest, APerfectPlayerWinsWithEveryNotePerfectAndTheScoreOfTheChart) {
    const Choice choice = GetParam();
    Launch(std::string("pick-") + choice.song + "-" + game::ToString(choice.difficulty) + ".json");
    ASSERT_TRUE(StepUntilPlaying());
    engine::Ref<game::GameController> match = Match();
    EXPECT_EQ(match->songID, choice.song);
    EXPECT_EQ(game::LevelController::ins->gameDifficultMode, choice.difficulty);

    const auto script = testing_support::PerfectScript::FromMatch(*match);
    const int notes = static_cast<int>(script.notes().size());
    ASSERT_GE(notes, 10);
    const int expectedScore = script.Score(static_cast<int>(choice.difficulty));
    engine::Input::AddSource(script.Feed(match));

    ASSERT_TRUE(StepUntil([&] { return !match || match->gameState != GameState::PLAYING; }, 60 * 90));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->gameState, GameState::PRE_GAME_OVER) << "the song reached its end";
    EXPECT_EQ(match->perfectCount, notes);
    EXPECT_EQ(match->goodCount + match->coolCount + match->badCount + match->missCount, 0);
    EXPECT_EQ(match->score, expectedScore);
    ASSERT_TRUE(match->healthBar);
    EXPECT_GT(match->healthBar->currentHealth, 0.0f);

    ASSERT_TRUE(StepUntil([] { return ActiveScene() == game::SceneController::SCENE_GAME_RESULT; }, 60 * 30));
    Step(2);
    game::DataTransaction* handover = game::DataTransaction::Instance();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    ASSERT_TRUE(handover->matchRecorder);
    EXPECT_EQ(handover->matchRecorder->Score, expectedScore);
    EXPECT_EQ(handover->matchRecorder->PerfectCount, notes);
    EXPECT_EQ(handover->matchRecorder->MissCount, 0);
    ASSERT_TRUE(game::GameResultSceneController::ins);
    ASSERT_TRUE(game::GameResultSceneController::ins->gGameResult);
    EXPECT_TRUE(game::GameResultSceneController::ins->gGameResult->activeInHierarchy()) << "the result panel shows";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(DemoSongs, WholeSongRunTest,
                         ::testing::Values(Choice{"demo-sunrise", Difficulty::easy},
                                           Choice{"demo-sunrise", Difficulty::normal},
                                           Choice{"demo-sunrise", Difficulty::hard},
                                           Choice{"demo-nightdrive", Difficulty::easy},
                                           Choice{"demo-nightdrive", Difficulty::normal},
                                           Choice{"demo-nightdrive", Difficulty::hard},
                                           // Below the first two cards: the scripts scroll first.
                                           Choice{"demo-skyline", Difficulty::hard},
                                           Choice{"demo-afterglow", Difficulty::hard}),  // from its pack
                         [](const ::testing::TestParamInfo<Choice>& info) {
                             std::string name = std::string(info.param.song + 5) + "_" +
                                                game::ToString(info.param.difficulty);
                             return name;
                         });

}  // namespace
