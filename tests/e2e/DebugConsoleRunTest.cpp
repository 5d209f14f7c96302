// The debug console in whole runs: a song left untouched after "kc 0" is never lost and ends on
// the result, a line with a word for its number is refused, and "uw 3" unlocks the story up to the
// fourth week, where the week select then opens.

#include <gtest/gtest.h>

#include <fstream>

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Input.h"
#include "match/GameController.h"
#include "menus/ModeSelectController.h"
#include "menus/WeekSelect.h"
#include "platform/DebugConsole.h"
#include "tests/e2e/MenuRunTest.h"

namespace {

using game::SceneController;

// Feeds console lines to a running game, from a launch script in one test and as a raw input event
// in the other, and checks their effect on play and on the menus. The first test follows an
// untouched song to its result scene, the second goes from mode select into the week select.
// TearDown undoes the state the console leaves behind.
class DebugConsoleRunTest : public testing_support::MenuRunTest {
protected:
    void TearDown() override {
        // The flag is static and would outlive the test, making the songs of later tests in the
        // same process impossible to lose.
        game::GameController::notDie = false;
        platform::DebugConsole::Clear();
        MenuRunTest::TearDown();
    }
};

TEST_F(DebugConsoleRunTest, AnUntouchedSongAfterKc0EndsOnTheResultNotTheGameOverPanel) {
    std::ofstream(dataDir / "ads.json") << R"({"enabled": false})";
    Launch("console-kc-sunrise-easy.json");
    ASSERT_TRUE(StepUntilPlaying());
    EXPECT_TRUE(game::GameController::notDie);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Console: 'kc abc' refused: 'abc' is not a whole number"));
    bool offered = false;
    ASSERT_TRUE(StepUntil(
        [&offered] {
            // Looks for a revive offer once every 60 frames. Declining one would let the run go on
            // to a result all the same, so the offer is remembered and checked afterwards.
            if (engine::Time::frameCount % 60 == 0 && DeclineRevive()) offered = true;
            return ActiveScene() == SceneController::SCENE_GAME_RESULT;
        },
        60 * 120));
    Step(2);
    EXPECT_FALSE(offered) << "no revive is offered: the song is never lost";
    ASSERT_NE(game::DataTransaction::Instance(), nullptr);
    EXPECT_NE(game::DataTransaction::Instance()->gameResult, game::GameResultKind::LOSE);
    ASSERT_TRUE(game::GameResultSceneController::ins);
    // The panel may not be set in this scene, and then there is nothing that could be showing.
    if (game::GameResultSceneController::ins->gGameOver) {
        EXPECT_FALSE(game::GameResultSceneController::ins->gGameOver->activeInHierarchy());
    }
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(DebugConsoleRunTest, Uw3OpensTheWeekSelectOnTheFourthWeek) {
    OpenScene(SceneController::SCENE_MODE_SELECT, testing_support::kQuickAdverts);
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<game::ModeSelectController>() != nullptr; }, 60));
    Step(10);
    game::LevelController* level = game::LevelController::ins.get();
    ASSERT_NE(level, nullptr);
    // Weeks count from 0, so the fourth is week 3, the same number the console line takes.
    ASSERT_GE(level->GetMaxWeek(), 3) << "the catalogue has four weeks";
    engine::RawInputEvent line;
    line.kind = engine::RawInputEvent::Kind::Console;
    line.text = "uw 3";
    engine::Input::Push(line);
    // The pushed line is handled as frames are stepped, so the unlock must be done before the
    // story is opened.
    Step(2);
    Tap(Named("StoryMode"));
    Step(20);
    ASSERT_NE(game::WeekSelect::ins.get(), nullptr);
    EXPECT_TRUE(game::WeekSelect::ins->gameObject()->activeInHierarchy());
    EXPECT_EQ(level->currentWeek, 3);
    EXPECT_FALSE(Named("WeekSelect/Locked")->activeInHierarchy()) << "the fourth week is open";
}

}  // namespace
