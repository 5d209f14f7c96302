// Headless runs of the game with remote values in the data folder: the first run applies them once
// the analytics stand-in reports them ready, the next one starts with them from the cache.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "tests/support/EngineTest.h"

namespace {

// Both runs share this folder, which is how the second finds what the first cached. Each run
// overwrites out.txt, so Output() must be read before the next one starts.
class RemoteConfigRunTest : public ::testing::Test {
protected:
    int Tapline(const std::string& args) {
        std::string cmd = std::string(TAPLINE_EXE) + " --headless --data-dir " + (folder.path() / "data").string() +
                          " --log-level info " + args + " > " + (folder.path() / "out.txt").string() + " 2>&1";
        int status = std::system(cmd.c_str());
        // -1 lies outside the exit codes 0 to 255, so an abnormal end can't pass for an expected
        // code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() { return engine::Files::ReadAll(folder.path() / "out.txt").value_or(""); }
    testing_support::TempFolder folder;
};

TEST_F(RemoteConfigRunTest, RemoteValuesAreUsedWhenReadyAndFromTheCacheAtTheNextStart) {
    // The values are strings, and the expected log lines list them in this same order.
    ASSERT_TRUE(engine::Files::WriteAtomic(folder.path() / "data" / "remote-config.json",
                                           R"({"TBTAVIDEO": "9", "SDWEEKSRT": "21", "DBSPEED": "7.5"})"));
    // Must run long enough for the values to be reported ready, or nothing is applied or cached
    // for the second run.
    ASSERT_EQ(Tapline("--frames 120"), 0) << Output();
    std::string first = Output();
    EXPECT_EQ(first.find("applied from cached values"), std::string::npos) << "nothing was cached yet: " << first;
    EXPECT_NE(first.find("Remote configuration applied from fresh values: TBTAVIDEO = 9, SDWEEKSRT = 21, DBSPEED = 7.5"),
              std::string::npos)
        << first;

    // remote-config.json is still in place, so the run is kept short: only the cache can then
    // supply the values.
    ASSERT_EQ(Tapline("--frames 5"), 0) << Output();
    std::string second = Output();
    EXPECT_NE(second.find("Remote configuration applied from cached values: TBTAVIDEO = 9, SDWEEKSRT = 21, DBSPEED = 7.5"),
              std::string::npos)
        << second;
    EXPECT_EQ(second.find("fresh values"), std::string::npos) << "5 frames end before the values are ready";
}

}  // namespace
