// A gun chosen in the shooting song list's chooser with a rewarded advert survives a kill: the
// game runs on its own data folder, a touch script opens the chooser, steps to the next gun and
// watches the advert; the process is killed (SIGKILL) while it still runs, and the preference
// file it leaves reads "current_gun_id" as the gun watched for.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

extern char** environ;

namespace {

// Screen pixels (y up) of the chooser's buttons on the 720 x 1280 headless screen.
constexpr const char* kScript = R"([
 {"time": 0.5, "finger": 0, "phase": "down", "x": 620, "y": 1218},
 {"time": 0.55, "finger": 0, "phase": "up", "x": 620, "y": 1218},
 {"time": 1.0, "finger": 0, "phase": "down", "x": 560, "y": 530},
 {"time": 1.05, "finger": 0, "phase": "up", "x": 560, "y": 530},
 {"time": 1.5, "finger": 0, "phase": "down", "x": 360, "y": 530},
 {"time": 1.55, "finger": 0, "phase": "up", "x": 360, "y": 530}
])";
constexpr const char* kAds =
    R"({"enabled": true, "rewardedSeconds": 0.5, "autoClose": true, "primary": {"initDelay": 0.1, "loadDelay": 0.1, "fillRate": 1}})";

TEST(GunChoiceKillTest, AGunWatchedForIsOnDiskWhenTheGameIsKilled) {
    testing_support::TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const std::string script = (folder.path() / "pick.json").string();
    std::filesystem::create_directories(data);
    ASSERT_TRUE(engine::Files::WriteAtomic(script, kScript));
    ASSERT_TRUE(engine::Files::WriteAtomic(data + "/ads.json", kAds));

    std::vector<std::string> args = {TAPLINE_EXE,    "--headless",   "--scene",        "LevelSelectShottingGame",
                                     "--frames",     "2000000000",   "--touch-script", script,
                                     "--data-dir",   data,           "--log-level",    "off"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, TAPLINE_EXE, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);

    // The game saves the choice when the advert pays; it is killed as soon as the file holds it.
    const std::string prefs = data + "/prefs.db";
    bool onDisk = false;
    for (int i = 0; i < 600 && !onDisk; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The store is SQLite: a commit may sit in its write-ahead log until a checkpoint.
        for (const char* file : {"", "-wal"})
            if (engine::Files::ReadAll(prefs + file).value_or("").find("gun-2") != std::string::npos) onDisk = true;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(onDisk) << "the choice never reached the preference file";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game was still running when it was killed";

    engine::PlayerPrefs::Open(prefs);
    EXPECT_EQ(engine::PlayerPrefs::GetString("current_gun_id"), "gun-2");
    engine::PlayerPrefs::Close();
}

}  // namespace
