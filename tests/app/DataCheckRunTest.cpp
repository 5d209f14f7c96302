// The data checks as the game runs them headless: the shipped characters and stages log no error
// and the run exits 0; a content folder whose stage lost its instrumental names that stage in an
// error line, and the run exits 1.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int exitCode = -1;
    std::string out;
};

CheckRun DataCheck(const testing_support::TempFolder& folder, const std::string& extra = "") {
    const std::string cmd = std::string(TAPLINE_EXE) + " --headless --scene DataCheck --frames 30 --data-dir " +
                            (folder.path() / "data").string() + extra + " > " + (folder.path() / "out.txt").string() +
                            " 2>&1";
    const int status = std::system(cmd.c_str());
    CheckRun run;
    run.out = engine::Files::ReadAll(folder.path() / "out.txt").value_or("");
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

TEST(DataCheckRunTest, TheShippedCharactersAndStagesPass) {
    testing_support::TempFolder folder;
    const CheckRun run = DataCheck(folder);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    for (const char* line : {"START Checking character bf", "START Checking character gf", "TestAllMusicFileInMapData"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
}

TEST(DataCheckRunTest, AStageWithoutItsInstrumentalIsNamedAndTheRunFails) {
    testing_support::TempFolder folder;
    testing_support::TempFolder content;
    fs::copy(engine::Engine::DefaultContentDir() / "resources", content.path() / "resources", fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(content.path() / "resources/MusicData/demo-sunrise_Inst.mp3"));
    const CheckRun run = DataCheck(folder, " --content-dir " + content.path().string());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("Chua gan file nhac cho map demo-sunrise"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("cho map demo-nightdrive"), std::string::npos) << "only the broken stage";
}

}  // namespace
