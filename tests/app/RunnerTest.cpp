// The tapline executable end to end: headless screenshots, a scripted touch that reaches a sprite,
// a window under a virtual display, and a clear refusal without any display.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "engine/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

using engine::Color32;
using engine::Texture2D;

namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder and no two tests
// compete for one data folder. Scripts and pictures lie beside the data folder, not in it.
class RunnerTest : public ::testing::Test {
protected:
    // Runs tapline with the arguments; answers its exit code. Output goes to a log file.
    int Tapline(const std::string& args, const std::string& env = "env -u SDL_VIDEODRIVER") {
        // The env prefix comes before the executable, so a test can change the variables or wrap
        // the run in another command. By default it drops an inherited SDL_VIDEODRIVER, which
        // would otherwise choose the video driver.
        std::string cmd = env + " " + TAPLINE_EXE + " --data-dir " + (folder.path() / "data").string() +
                          " --log-level error " + args + " > " + (folder.path() / "out.txt").string() + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() { return engine::Files::ReadAll(folder.path() / "out.txt").value_or(""); }
    Texture2D Load(const std::string& name) {
        Texture2D t;
        auto bytes = engine::Files::ReadAll(folder.path() / name);
        // A missing file stops at the first operand, before the bytes are dereferenced. The
        // failure is recorded but the test goes on with the texture as it is, since ASSERT can't
        // be used in a function that returns a value.
        EXPECT_TRUE(bytes && t.LoadImage(*bytes)) << name << " is no picture";
        return t;
    }
    static size_t DistinctColours(const Texture2D& t) {
        std::set<uint32_t> seen;
        // Packs a colour into one number, so opaque red (255, 0, 0, 255) becomes 0xFF0000FF and
        // colours that differ only in alpha count apart. The casts come before the shifts because
        // a channel of 128 or more shifted by 24 would overflow a signed int.
        for (const Color32& c : t.pixels()) seen.insert(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        return seen.size();
    }
    std::string Path(const std::string& name) { return (folder.path() / name).string(); }
    testing_support::TempFolder folder;
};

// The red square of the test scene sits at world (-1.2, 1): screen pixel (240, 740), y up.
constexpr int kRedX = 240, kRedY = 740;

TEST_F(RunnerTest, HeadlessScreenshotShowsTheTestScene) {
    ASSERT_EQ(Tapline("--headless --scene RenderTest --frames 5 --screenshot " + Path("shot.png")), 0) << Output();
    Texture2D t = Load("shot.png");
    EXPECT_EQ(t.width(), 720);
    EXPECT_EQ(t.height(), 1280);
    EXPECT_GT(DistinctColours(t), 8u) << "sprites, fills and text in many colours";
    Color32 red = t.GetPixel32(kRedX, kRedY);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 80);
}

TEST_F(RunnerTest, AScriptedTouchPressesTheSprite) {
    // The finger is down from frame 3 until frame 9, so the screenshot at frame 6 falls within the
    // press.
    std::ofstream(Path("touch.json")) << R"([{"frame": 3, "phase": "down", "x": 240, "y": 740},
                                             {"frame": 9, "phase": "up"}])";
    ASSERT_EQ(Tapline("--headless --scene RenderTest --frames 10 --touch-script " + Path("touch.json") +
                      " --screenshot " + Path("pressed.png") + " --screenshot-frame 6"),
              0)
        << Output();
    // The same pixel is red in the untouched scene, so white here can only come from the press.
    Color32 c = Load("pressed.png").GetPixel32(kRedX, kRedY);
    EXPECT_EQ(c, (Color32{255, 255, 255, 255})) << "the pressed sprite turns white";
}

TEST_F(RunnerTest, ABrokenTouchScriptFailsTheHeadlessRun) {
    // Opens an array and an object and closes neither, so the file exists but can't be parsed.
    std::ofstream(Path("bad.json")) << "[{";
    EXPECT_EQ(Tapline("--headless --scene RenderTest --frames 2 --touch-script " + Path("bad.json")), 1);
    EXPECT_NE(Output().find("not valid JSON"), std::string::npos) << Output();
}

TEST_F(RunnerTest, WithoutADisplayTheWindowRunPointsAtHeadless) {
    // Both the X11 and the Wayland variable must go, as either could lead to a real display.
    // SDL_VIDEODRIVER goes too, since a value such as "dummy" lets SDL start without one.
    EXPECT_EQ(Tapline("--scene RenderTest --frames 2", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY"), 2);
    EXPECT_NE(Output().find("--headless"), std::string::npos) << Output();
}

TEST_F(RunnerTest, AWindowUnderAVirtualDisplayDrawsTheScene) {
    // The shell's command -v fails when the tool isn't on the path, and the test is then skipped
    // instead of failing.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
#ifdef TAPLINE_SANITIZED
    // The display's own libraries (D-Bus, the GL driver) leave allocations behind at exit.
    const std::string env = "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a";
#else
    // With -a, xvfb-run picks a free display number, so runs side by side don't collide.
    const std::string env = "env -u SDL_VIDEODRIVER xvfb-run -a";
#endif
    // There is no --headless here, so the picture comes from the window path.
    ASSERT_EQ(Tapline("--scene RenderTest --frames 30 --screenshot " + Path("window.png"), env),
              0)
        << Output();
    Texture2D t = Load("window.png");
    EXPECT_EQ(t.width(), 720) << "screenshots have the logical size whatever the window's";
    EXPECT_GT(DistinctColours(t), 8u);
    EXPECT_GT(t.GetPixel32(kRedX, kRedY).r, 200);
}

}  // namespace
