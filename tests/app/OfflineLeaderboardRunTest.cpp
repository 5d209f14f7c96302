// A headless run of the leaderboard with online calls on and the backend it was pointed at
// stopped: the name popup is closed, the board cannot load, the failure text shows and the run
// still ends with 0 (a connection failure is a warning, not an error).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/support/BackendFixture.h"

namespace {

class OfflineLeaderboardRunTest : public ::testing::Test {
protected:
    int Tapline(const std::string& args) {
        std::string cmd = std::string(TAPLINE_EXE) + " --headless --data-dir " + data().string() +
                          " --log-level info " + args + " > " + (folder.path() / "out.txt").string() + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() { return engine::Files::ReadAll(folder.path() / "out.txt").value_or(""); }
    std::filesystem::path data() const { return folder.path() / "data"; }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAtomic(data() / name, text));
    }
    testing_support::TempFolder folder;
};

TEST_F(OfflineLeaderboardRunTest, AStoppedBackendShowsTheFailureTextAndTheRunEndsWell) {
    {
        testing_support::BackendFixture backend;
        backend.PointGameAtIt(data());
    }  // stopped: its port refuses from now on
    Write("remote-config.json", R"({"ISCLLAPI": "1"})");
    Write("platform.json", R"({"analytics": {"remoteConfigDelay": 0}})");
    // Close on the name popup (its button sits 130 left of and 120 below the middle).
    Write("close-name.json", R"([{"frame": 60, "finger": 0, "phase": "down", "x": 230, "y": 520},
                                 {"frame": 61, "finger": 0, "phase": "up", "x": 230, "y": 520}])");
    const auto shot = folder.path() / "leaderboard-offline.png";
    ASSERT_EQ(Tapline("--scene Leaderboard --frames 240 --touch-script " + (data() / "close-name.json").string() +
                      " --screenshot " + shot.string()),
              0)
        << Output();
    const std::string out = Output();
    EXPECT_NE(out.find("Connection error!!!"), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    auto picture = engine::Texture2D::LoadFile(shot);
    ASSERT_TRUE(picture) << "the failure text's screenshot";
    std::error_code ignored;
    std::filesystem::copy_file(shot, std::filesystem::path(testing::TempDir()) / "leaderboard-offline-run.png",
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace
