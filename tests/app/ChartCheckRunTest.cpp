// The content check of the demo songs as the game runs it headless: every chart through the chart
// loader and both tracks of every song through the song clock, with no error logged.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/Files.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(ChartCheckRunTest, EveryDemoChartAndTrackLoadsWithoutAnError) {
    testing_support::TempFolder folder;
    std::string cmd = std::string(TAPLINE_EXE) + " --headless --scene ChartCheck --data-dir " +
                      (folder.path() / "data").string() + " --log-level info > " +
                      (folder.path() / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    std::string out = engine::Files::ReadAll(folder.path() / "out.txt").value_or("");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    // Eight songs at three difficulties and the tutorial's one chart; the last song from its asset pack.
    EXPECT_NE(out.find("ChartCheck: 25 charts and 9 songs loaded"), std::string::npos) << out;
    for (const char* song : {"demo-sunrise tracks 49.1", "demo-nightdrive tracks 55.9", "tutorial tracks 37.1",
                             "demo-lanterns tracks 43.7", "demo-skyline tracks 35.3", "demo-afterglow tracks 38.4"})
        EXPECT_NE(out.find(std::string("ChartCheck: ") + song), std::string::npos) << song;
    EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
}

}  // namespace
