// The executable as it starts for a player, on the title screen: two launches on one fresh data
// folder (the first into the first song, the second to mode select, both counted), the app-open
// advert shown during the title wait, and the wait's length when no advert comes (read from the
// frame numbers the title screen logs).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace {

class TitleScreenRunTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(Data()); }
    std::filesystem::path Data() const { return folder.path() / "data"; }
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    int Tapline(const std::string& args) {
        std::string cmd = std::string(TAPLINE_EXE) + " --headless --data-dir " + Data().string() +
                          " --log-level info " + args + " > " + Path("out.txt") + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return engine::Files::ReadAll(folder.path() / "out.txt").value_or(""); }
    void Settings(const std::string& adsJson) { std::ofstream(Data() / "ads.json") << adsJson; }
    // The frame number at the end of the line that starts with `text`; -1 without such a line.
    static int FrameOf(const std::string& log, const std::string& text) {
        size_t at = log.find(text);
        if (at == std::string::npos) return -1;
        size_t number = log.find("at frame ", at);
        return number == std::string::npos ? -1 : std::atoi(log.c_str() + number + 9);
    }
    // The launch count the preferences of the data folder hold.
    int StoredLaunches() const {
        engine::EngineConfig config;
        config.dataDir = Data();
        config.headless = true;
        config.openLogFile = false;
        engine::Engine::Init(std::move(config));
        int launches = engine::PlayerPrefs::GetInt("number_time_play_game", 0);
        engine::Engine::Shutdown();
        return launches;
    }
    testing_support::TempFolder folder;
};

constexpr const char* kHeld = " is held ready";
constexpr const char* kWaitOver = "Home: the title wait is over";

TEST_F(TitleScreenRunTest, TwoLaunchesOnAFreshFolderGoToTheFirstSongThenToModeSelect) {
    Settings(R"({"autoClose": true, "interstitialSeconds": 1})");
    std::ofstream(Path("tap.json")) << R"([{"frame": 300, "phase": "down", "x": 360, "y": 640},
                                           {"frame": 302, "phase": "up"}])";
    ASSERT_EQ(Tapline("--frames 600 --touch-script " + Path("tap.json")), 0) << Output();
    std::string first = Output();
    EXPECT_NE(first.find("Home: Game is held ready"), std::string::npos) << first;
    EXPECT_NE(first.find("Home: the player enters Game"), std::string::npos) << first;

    ASSERT_EQ(Tapline("--frames 600 --touch-script " + Path("tap.json")), 0) << Output();
    std::string second = Output();
    EXPECT_NE(second.find("Home: ModeSelect2 is held ready"), std::string::npos) << second;
    EXPECT_NE(second.find("Home: the player enters ModeSelect2"), std::string::npos) << second;

    EXPECT_EQ(StoredLaunches(), 2);
}

TEST_F(TitleScreenRunTest, AFilledAppOpenAdvertShowsDuringTheTitleWait) {
    // Loaded half a second in, between the title's first and second checks.
    Settings(R"({"primary": {"loadDelay": 0.5}})");
    ASSERT_EQ(Tapline("--frames 50 --screenshot " + Path("advert.png")), 0) << Output();
    std::string log = Output();
    EXPECT_EQ(log.find(kWaitOver), std::string::npos) << "the screenshot is taken while the title waits";
    engine::Texture2D shot;
    auto bytes = engine::Files::ReadAll(Path("advert.png"));
    ASSERT_TRUE(bytes && shot.LoadImage(*bytes));
    engine::Color32 card = shot.GetPixel32(80, 640);
    EXPECT_GT(card.r, 200) << "the orange card of the app-open advert";
    EXPECT_LT(card.b, 90);

    // Closing by itself, so the wait ends also where the game stands while an advert shows.
    Settings(R"({"primary": {"loadDelay": 0.5}, "autoClose": true, "interstitialSeconds": 1})");
    ASSERT_EQ(Tapline("--frames 300"), 0) << Output();
    log = Output();
    const size_t displayed = log.find("Displayed app open ad");
    ASSERT_NE(displayed, std::string::npos) << log;
    ASSERT_NE(log.find(kWaitOver), std::string::npos) << log;
    EXPECT_LT(displayed, log.find(kWaitOver)) << log;
}

TEST_F(TitleScreenRunTest, WithNoFillTheTitleWaitsItsSecondsAfterTheHeldSceneIsReady) {
    Settings(R"({"primary": {"fillRate": 0}})");
    ASSERT_EQ(Tapline("--frames 400"), 0) << Output();
    std::string log = Output();
    const int held = FrameOf(log, kHeld);
    const int over = FrameOf(log, kWaitOver);
    ASSERT_GT(held, 0) << log;
    ASSERT_GT(over, 0) << log;
    EXPECT_NE(log.find("Failed to load the ad. (reason: No fill)"), std::string::npos) << log;
    // Five seconds of 60 frames; each one-second wait ends on the frame after its second is over.
    EXPECT_GE(over - held, 5 * 60);
    EXPECT_LE(over - held, 5 * 61 + 2);
}

}  // namespace
