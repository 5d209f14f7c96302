// "Sunrise Run" on normal played by the perfect script from the first note to the song's end, fed
// live by music time, through the touch-script file form the executable reads, and as the same
// presses on the keyboard (a key per lane) in that file form: every note is PERFECT, nothing is
// missed, and the score is what the chart gives, whichever way the presses come.

#include <gtest/gtest.h>

#include "chart/LevelData.h"
#include "chart/MusicController.h"
#include "engine/Input.h"
#include "engine/input/TouchScript.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::GameState;
using testing_support::PerfectScript;

enum class Route { LiveFeed, TouchScriptFile, KeyScriptFile };

// The chart's player sections: every section marked mustHitSection (the demo song swaps nothing).
int PlayerSections(const game::LevelData& chart) {
    int n = 0;
    for (const auto& segment : chart.segments)
        for (const auto& row : segment.notes)
            for (const auto& section : *row) n += section.mustHitSection ? 1 : 0;
    return n;
}

class PerfectRunTest : public testing_support::MatchTest, public ::testing::WithParamInterface<Route> {};

TEST_P(PerfectRunTest, EveryNoteOfSunriseRunOnNormalIsPerfectAndScoresWhatTheChartGives) {
    game::GameController* m = OpenMatch("demo-sunrise", game::Difficulty::normal);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepToPlaying());
    const game::LevelData& chart = *m->musicController->levelData;
    const PerfectScript script = PerfectScript::FromMatch(*m);
    const int notes = PlayerSections(chart);
    ASSERT_GT(notes, 20);
    ASSERT_EQ(static_cast<int>(script.notes().size()), notes) << "no note of the demo chart is dropped";
    int longNotes = 0;
    const int expectedScore = script.Score(1, &longNotes);
    EXPECT_GT(longNotes, 0) << "the run holds long notes too";

    if (GetParam() == Route::LiveFeed) {
        engine::Input::AddSource(script.Feed(m));
    } else {
        // Once the music plays its clock is known; the first note is seconds away.
        ASSERT_TRUE(StepUntil([&] { return MusicTime() > 0.5f; }));
        ASSERT_GT(script.touches().front().musicTime, MusicTime() + 1.0);
        const testing_support::Timebase timebase = testing_support::Timebase::Measure(*m);
        // The game scene's camera on the test screen is the headless run's.
        const engine::Vector2 lane0{script.options().laneX[0], script.options().tapLineY};
        const engine::Vector2 a = timebase.screen.ToScreen(lane0);
        const engine::Vector2 b = testing_support::ScreenMap::Headless().ToScreen(lane0);
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
        auto file = GetParam() == Route::KeyScriptFile ? script.ToKeyScript(timebase) : script.ToTouchScript(timebase);
        ASSERT_EQ(file->size(), script.touches().size());
        engine::Input::AddSource(file);
    }

    ASSERT_TRUE(StepUntil([&] { return m->gameState != GameState::PLAYING; }, 60 * 90));
    EXPECT_EQ(m->gameState, GameState::PRE_GAME_OVER) << "the song reached its end";
    EXPECT_EQ(m->perfectCount, notes);
    EXPECT_EQ(m->goodCount + m->coolCount + m->badCount, 0);
    EXPECT_EQ(m->missCount, 0);
    EXPECT_EQ(m->combo, notes);
    EXPECT_EQ(m->score, expectedScore);
    EXPECT_EQ(m->matchRecorder().Score, expectedScore);
    EXPECT_EQ(m->matchRecorder().PerfectCount, notes);
    EXPECT_FLOAT_EQ(m->GetAccuracy(), 100.0f);
    EXPECT_EQ(m->GetTopPercent(), 1);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Routes, PerfectRunTest,
                         ::testing::Values(Route::LiveFeed, Route::TouchScriptFile, Route::KeyScriptFile),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             switch (info.param) {
                                 case Route::LiveFeed: return "LiveFeed";
                                 case Route::TouchScriptFile: return "TouchScriptFile";
                                 case Route::KeyScriptFile: return "KeyScriptFile";
                             }
                             return "";
                         });

}  // namespace
