/*
 * Checks the data that travels with a match: the recorder with its text form, the modifier flags
 * with their factors, and the holder that hands the outcome to the result scene. The recorder is a
 * plain object and is tested without an engine. Modifiers and hand-over are reached through static
 * members, so their tests run in the engine fixture.
 */
#include <gtest/gtest.h>

#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/MatchRecorder.h"
#include "tests/support/EngineTest.h"

namespace {
using game::GameMode;
using game::GameModifiers;
using game::MatchRecorder;

TEST(MatchRecorderTest, NewRecordIsAWinWithNoLanes) {
    MatchRecorder record;
    EXPECT_TRUE(record.IsWin);
    EXPECT_EQ(record.PressedLaneCount(), 0);
    EXPECT_EQ(record.DifficultMode, game::Difficulty::easy);
    EXPECT_EQ(record.GetGameMode(), GameMode::FreePlay);
    // Lane 2 is pressed twice but counts once: the presses 2, 2, 0 give two different lanes.
    for (int lane : {2, 2, 0}) record.OnPressedLane(lane);
    EXPECT_EQ(record.PressedLaneCount(), 2);
}

// The two-player record answers its own mode whatever was set, through the virtual getter.
TEST(MatchRecorderTest, ASubclassMayFixTheModeItAnswers) {
    struct TwoPlayerRecord : MatchRecorder {
        GameMode GetGameMode() const override { return GameMode::TwoJondal; }
    };
    TwoPlayerRecord record;
    record.SetGameMode(GameMode::FreePlay);
    // Asked through the base type, as shared code would do it. ToString must go through the same
    // virtual getter, or the text would show the stored FreePlay.
    const MatchRecorder& base = record;
    EXPECT_EQ(base.GetGameMode(), GameMode::TwoJondal);
    EXPECT_NE(base.ToString().find("game mode TwoJondal"), std::string::npos);
}

TEST(MatchRecorderTest, TextForm) {
    MatchRecorder record;
    record.Accuracy = 97.5f;
    record.MissCount = 3;
    record.TopPercent = 12;
    record.DifficultMode = game::Difficulty::hard;
    record.Week = 2;
    record.SetGameMode(GameMode::StoryMode);
    record.IsClearWeek = true;
    record.SongId = "demo";
    record.OnPressedLane(1);
    // An unset date leaves its place empty but keeps the label, and the accuracy prints without
    // trailing zeros.
    EXPECT_EQ(record.ToString(),
              "accuracy: 97.5, miss 3, rating 12, date , difficulty hard, week 2, game mode StoryMode, clear week "
              "True, song id demo, pressed lane 1, try week False");
    record.Date = std::chrono::system_clock::now();
    EXPECT_EQ(record.ToString().find("date , "), std::string::npos);
}

class GameModifiersTest : public testing_support::EngineTest {};

TEST_F(GameModifiersTest, FactorsFollowTheFlags) {
    EXPECT_FLOAT_EQ(GameModifiers::PlayFactor(), 1.0f);
    EXPECT_FLOAT_EQ(GameModifiers::HealthFactor(), 1.0f);
    GameModifiers::speedDown = true;
    GameModifiers::speedUp = true;
    // The two speed flags combine instead of cancelling out: speeding up gives 2.0, and slowing
    // down brings that to 0.8 of it, 1.6.
    EXPECT_FLOAT_EQ(GameModifiers::PlayFactor(), 1.6f);
    GameModifiers::speedDown = false;
    EXPECT_FLOAT_EQ(GameModifiers::PlayFactor(), 2.0f);
    GameModifiers::healthBoost = true;
    EXPECT_FLOAT_EQ(GameModifiers::HealthFactor(), 2.0f);
    // The factor is read from the configuration at each call, so a changed value works while the
    // boost is already on.
    game::GameConfig::healthBoostFactor = 3;
    EXPECT_FLOAT_EQ(GameModifiers::HealthFactor(), 3.0f);
}

TEST_F(GameModifiersTest, ResetClearsEveryFlagIncludingAnUnusedLuckyStar) {
    GameModifiers::healthBoost = GameModifiers::speedDown = GameModifiers::speedUp = true;
    GameModifiers::ghostTap = GameModifiers::luckyStar = true;
    GameModifiers::Reset();
    EXPECT_FALSE(GameModifiers::healthBoost || GameModifiers::speedDown || GameModifiers::speedUp ||
                 GameModifiers::ghostTap || GameModifiers::luckyStar);
}

class DataTransactionTest : public testing_support::EngineTest {};

TEST_F(DataTransactionTest, AFreshHolderReportsALossAndSurvivesSceneChanges) {
    game::DataTransaction* holder = game::DataTransaction::Instance();
    ASSERT_NE(holder, nullptr);
    // Loss is the starting value, so a result scene opened without a reported outcome does not
    // show a win.
    EXPECT_EQ(holder->gameResult, game::GameResultKind::LOSE);
    EXPECT_EQ(holder->matchRecorder, nullptr);
    holder->gameResult = game::GameResultKind::WIN;
    holder->matchRecorder = std::make_shared<MatchRecorder>();
    // A second call returns the same holder with its contents; a new one would lose the result.
    EXPECT_EQ(game::DataTransaction::Instance(), holder);
    // Living in the persistent scene is what carries the outcome from the game scene to the result
    // scene.
    EXPECT_EQ(holder->gameObject()->sceneId(), engine::World::kDontDestroyScene);
}

}  // namespace
