// The executable on the title screen with tapline's backend in this process: the legacy banner
// list and the remote switches on show the full-screen banner with its picture, cached in the data
// folder after one callback; a tap on it asks the date once and counts one hit. With the backend
// gone, or no online.json, the same run shows no banner, warns and still exits 0.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "engine/render/Texture2D.h"
#include "services/ImageDownloader.h"
#include "tests/support/BackendFixture.h"
#include "tests/support/EngineTest.h"

namespace {

const engine::Color kBannerColour(0.9f, 0.3f, 0.15f, 1.0f);
// The banner picture's centre on the title screen, in screen pixels with y up.
constexpr int kPictureX = 360;
constexpr int kPictureY = 720;

class BannerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Data());
        backend.WriteData("static/banner.png", engine::Texture2D::Create(40, 50, kBannerColour)->EncodeToPNG());
        backend.WriteData("ads_master.json",
                          R"({"list":[{"gameId":"com.tapline.game.Android","adsId":"home-fullscreen",)"
                          R"("url":"https://example.com/other-game","imageUrl":")" +
                              backend.Url("/static/banner.png") + R"(","bgUrl":"","text":"Try our other game!","week":""}]})");
        backend.PointGameAtIt(Data());
        Write("remote-config.json", R"({"ISCLLAPI":"1","UNAB":"1","ISSHADSPU":"1"})");
        Write("ads.json", R"({"enabled": false})");  // no app-open advert over the title
        // The tap lands after the screenshot frame.
        Write("tap.json", R"([{"frame": 290, "finger": 0, "phase": "down", "x": 360, "y": 720},
                               {"frame": 291, "finger": 0, "phase": "up", "x": 360, "y": 720}])");
    }
    std::filesystem::path Data() const { return folder.path() / "data"; }
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(Data() / name) << text; }
    int Tapline(const std::string& args) {
        std::string cmd = std::string(TAPLINE_EXE) + " --headless --data-dir " + Data().string() + " " + args +
                          " > " + Path("out.txt") + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return engine::Files::ReadAll(folder.path() / "out.txt").value_or(""); }
    bool BannerOnScreen() const {
        auto shot = engine::Texture2D::LoadFile(Path("b.png"));
        if (!shot) return false;
        engine::Color c = shot->GetPixel(kPictureX, kPictureY);
        return std::abs(c.r - kBannerColour.r) < 0.02f && std::abs(c.g - kBannerColour.g) < 0.02f &&
               std::abs(c.b - kBannerColour.b) < 0.02f;
    }
    bool PictureCached() const {
        auto bytes = engine::Files::ReadAll(Data() / "home-fullscreen");
        return bytes && game::ImageDownloader::DecodePicture(*bytes);
    }

    testing_support::TempFolder folder;
    testing_support::BackendFixture backend;
};

TEST_F(BannerRunTest, TheFullScreenBannerShowsItsCachedPictureAndATapIsCountedOnce) {
    ASSERT_EQ(Tapline("--frames 300 --screenshot " + Path("b.png")), 0) << Output();
    EXPECT_TRUE(BannerOnScreen()) << Output();
    EXPECT_TRUE(PictureCached());
    EXPECT_EQ(backend.RequestsTo("/callback/").size(), 1u) << "one banner request for the launch";
    EXPECT_TRUE(backend.RequestsTo("/hit/").empty());

    ASSERT_EQ(Tapline("--frames 400 --screenshot-frame 280 --screenshot " + Path("b.png") + " --touch-script " +
                      (Data() / "tap.json").string()),
              0)
        << Output();
    EXPECT_TRUE(BannerOnScreen()) << "each launch shows it once";
    EXPECT_NE(Output().find("OpenURL: https://example.com/other-game"), std::string::npos) << Output();
    EXPECT_EQ(backend.RequestsTo("/callback/").size(), 2u);
    EXPECT_EQ(backend.RequestsTo("/api/Time/current/zone").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/hit/varsk/home-fullscreen-").size(), 1u);
}

TEST_F(BannerRunTest, OfflineNoBannerShowsAndTheRunStillSucceeds) {
    backend.Stop();
    ASSERT_EQ(Tapline("--frames 300 --screenshot " + Path("b.png")), 0) << Output();
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FALSE(PictureCached());
    EXPECT_NE(Output().find("[warning] Error While Sending: "), std::string::npos) << Output();

    std::filesystem::remove(Data() / "online.json");
    ASSERT_EQ(Tapline("--frames 300 --screenshot " + Path("b.png")), 0) << Output();
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_NE(Output().find("[warning] No online.json in the data folder"), std::string::npos) << Output();
}

}  // namespace
