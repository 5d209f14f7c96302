// The executable's command line and its exit codes: usage errors are two short lines and exit 2
// whatever the mistake, the version is the build's, and one game at a time runs on a data folder.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "tests/support/EngineTest.h"

extern char** environ;

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    // Runs tapline with the arguments (and no data folder of its own unless given); answers its exit code.
    int Tapline(const std::string& args) {
        std::string cmd = std::string(TAPLINE_EXE) + " " + args + " > " + Path("out.txt") + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> OutputLines() {
        std::istringstream in(engine::Files::ReadAll(Path("out.txt")).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string Path(const std::string& name) { return (folder.path() / name).string(); }
    testing_support::TempFolder folder;
};

TEST_F(CommandLineTest, AUsageErrorIsOneLineNamingTheOptionAndAHintAndExitsTwo) {
    struct Case {
        const char* args;
        const char* named;  // what the first line must name
    };
    const Case cases[] = {
        {"--frames abc", "--frames"},
        {"--frames 0", "--frames"},
        {"--frames 99999999999", "--frames"},
        {"--frames", "--frames"},
        {"--seed -1", "--seed"},
        {"--seed 18446744073709551616", "--seed"},
        {"--audio-buffer 10", "--audio-buffer"},
        {"--screenshot-frame x", "--screenshot-frame"},
        {"--log-level loud", "--log-level"},
        {"--touch-script /no/such/script.json", "--touch-script"},
        {"--no-such-option", "--no-such-option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Tapline(std::string("--data-dir ") + Path("data") + " " + c.args), 2);
        const std::vector<std::string> lines = OutputLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].rfind("tapline: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
        EXPECT_LT(lines[0].size(), 120u) << "short enough to read at a glance";
        EXPECT_EQ(lines[1], "Run 'tapline --help' for the options.");
    }
}

TEST_F(CommandLineTest, TheVersionIsTheBuildsAndHelpStillExitsZero) {
    ASSERT_EQ(Tapline("--version"), 0);
    EXPECT_EQ(OutputLines(), std::vector<std::string>{std::string("tapline ") + TAPLINE_VERSION});
    EXPECT_EQ(std::string(TAPLINE_VERSION), "3.5.0") << "the version the game shows";
    ASSERT_EQ(Tapline("--help"), 0);
    EXPECT_GT(OutputLines().size(), 5u);
}

// True once some process holds the data folder's lock (probed without taking it for long).
bool FolderLocked(const std::string& lockFile) {
    int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

// A game started in the background, killed when the test leaves, however it leaves.
struct BackgroundGame {
    pid_t pid = 0;
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = 0;
    }
    ~BackgroundGame() { Kill(); }
};

TEST_F(CommandLineTest, ASecondGameOnTheSameDataFolderSaysSoAndExitsTwo) {
    const std::string data = Path("data");
    std::vector<std::string> args = {TAPLINE_EXE, "--headless",    "--scene", "RenderTest", "--frames",
                                     "2000000000", "--log-level", "off",     "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    BackgroundGame first;
    ASSERT_EQ(posix_spawn(&first.pid, TAPLINE_EXE, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    const std::string lockFile = data + "/tapline.lock";
    for (int i = 0; i < 400 && !FolderLocked(lockFile); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(FolderLocked(lockFile)) << "the first game never took the folder";

    EXPECT_EQ(Tapline("--headless --scene RenderTest --frames 2 --data-dir " + data), 2);
    const std::vector<std::string> lines = OutputLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("another tapline is already running on the data folder " + data), std::string::npos)
        << lines[0];

    // However the holder ends, the folder is free again.
    first.Kill();
    EXPECT_EQ(Tapline("--headless --scene RenderTest --frames 2 --log-level error --data-dir " + data), 0);
}

}  // namespace
