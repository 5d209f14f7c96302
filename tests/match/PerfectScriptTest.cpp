// The perfect script's reading of a small chart: which sections it plays, when each finger goes down
// and up, how fingers are shared out, and its touch-script file form.

#include <gtest/gtest.h>

#include <memory>

#include "chart/LevelData.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/StagePrefabs.h"
#include "engine/input/TouchScript.h"
#include "match/GameController.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/PerfectScript.h"

namespace {

using testing_support::PerfectScript;
using testing_support::PerfectScriptOptions;
using testing_support::Section;
using Kind = engine::RawInputEvent::Kind;

game::LevelData Chart(std::vector<std::vector<game::ChartSection>> rows) {
    game::LevelData chart;
    game::ChartSegment segment;
    for (auto& sections : rows) segment.notes.push_back(std::make_shared<game::ChartRow>(std::move(sections)));
    chart.segments.push_back(std::move(segment));
    return chart;
}

class PerfectScriptTest : public testing_support::EngineTest {};

TEST_F(PerfectScriptTest, PlaysThePlayersNotesTheMatchWouldSpawnWithAFingerEach) {
    game::ChartSection dropped = Section(4.5f, -1);
    const game::LevelData chart = Chart({
        {Section(1.0f, 0), Section(1.0f, 1, false)},  // the opponent's note is not played
        {Section(1.005f, 4)},                          // lane 0 again too soon: dropped
        {Section(2.0f, 0), Section(2.0f, 3)},          // a chord: two fingers
        {Section(3.0f, 2, true, 1.0f)},                // long: 6.25 units at the base speed
        {Section(3.5f, 2)},                            // inside that long note: dropped
        {Section(3.5f, 1)},                            // beside it: the next free finger
        {Section(0.5f, 1)},                            // starts before the row before it: left out
        {dropped},                                     // no note id
        {Section(5.0f, 2, true, 0.3f)},                // too short to be long: a tap
    });
    const PerfectScript script = PerfectScript::FromChart(chart, PerfectScriptOptions::Default());
    const double lead = game::GameController::NoteArrivalOffset();
    const struct {
        float time;
        int lane;
        bool isLong;
        double held;
        int finger;
    } expected[] = {{1.0f, 0, false, 1.0 / 60, 0}, {2.0f, 0, false, 1.0 / 60, 0}, {2.0f, 3, false, 1.0 / 60, 1},
                    {3.0f, 2, true, 1.0, 0},       {3.5f, 1, false, 1.0 / 60, 1}, {5.0f, 2, false, 1.0 / 60, 0}};
    ASSERT_EQ(script.notes().size(), std::size(expected));
    for (size_t i = 0; i < script.notes().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& n = script.notes()[i];
        EXPECT_FLOAT_EQ(n.chartTime, expected[i].time);
        EXPECT_EQ(n.lane, expected[i].lane);
        EXPECT_EQ(n.isLong, expected[i].isLong);
        EXPECT_NEAR(n.press, expected[i].time + lead, 1e-6);
        EXPECT_NEAR(n.release - n.press, expected[i].held, 1e-6);
        EXPECT_EQ(n.finger, expected[i].finger);
    }
    ASSERT_EQ(script.touches().size(), 2 * std::size(expected));
    for (size_t i = 1; i < script.touches().size(); ++i)
        EXPECT_LE(script.touches()[i - 1].musicTime, script.touches()[i].musicTime);
    const auto& first = script.touches().front();
    EXPECT_EQ(first.phase, Kind::PointerDown);
    EXPECT_FLOAT_EQ(first.world.x, content::LaneX(0));
    EXPECT_FLOAT_EQ(first.world.y, content::kTapLineY);

    // The file form: times on the run's clock, screen pixels of the headless 720 x 1280 screen.
    testing_support::Timebase at{10.0, testing_support::ScreenMap::Headless()};
    const std::string json = script.ToJson(at);
    const engine::Vector2 s = at.screen.ToScreen(first.world);
    char head[160];
    std::snprintf(head, sizeof head, "{\"time\": %.6f, \"finger\": 0, \"phase\": \"down\", \"x\": %.2f, \"y\": %.2f}",
                  10.0 + first.musicTime, s.x, s.y);
    EXPECT_NE(json.find(head), std::string::npos) << json.substr(0, 200);
    EXPECT_NEAR(s.x, 360.0f + content::LaneX(0) * 112.5f, 0.01f);
    EXPECT_NEAR(s.y, 640.0f - 2.9f * 112.5f, 0.01f);
    EXPECT_EQ(script.ToTouchScript(at)->size(), script.touches().size());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
