// The two switch-test scenes driven as a person would, by touches: scene A goes to scene B through
// the loading screen and a simulated interstitial that is closed by a tap on its close button; the
// advert screen is saved as a picture. The toast and popup buttons work on the way.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "menus/CommonPopup.h"
#include "menus/SceneLoading.h"
#include "menus/Toast.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"

using platform::AdSimulation;

namespace {

class SwitchTestScenesTest : public testing_support::EngineTest {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.renderer = engine::RendererKind::Offscreen;
        config.screenWidth = 360;  // half the reference screen keeps the software renderer quick
        config.screenHeight = 640;
    }
    // A tap at a point of the 720 x 1280 reference screen (y up).
    void Tap(float x, float y) {
        engine::Vector2 at{x / 2, y / 2};
        engine::RawInputEvent e;
        e.position = at;
        e.kind = engine::RawInputEvent::Kind::PointerDown;
        engine::Input::Push(e);
        Step();
        e.kind = engine::RawInputEvent::Kind::PointerUp;
        engine::Input::Push(e);
        Step();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }
};

TEST_F(SwitchTestScenesTest, SceneAGoesToSceneBThroughTheLoadingScreenAndAnInterstitialClosedByATap) {
    engine::SceneManager::LoadScene("SwitchTestA");
    StepSeconds(5.5);  // the test scenes' advert gates open five seconds after start-up
    ASSERT_EQ(Active(), "SwitchTestA");
    engine::Ref<game::AdsManager> ads = game::AdsManager::ins;
    ASSERT_TRUE(ads);

    Tap(360, 1280 - 520);  // "Go to scene B"
    Step();
    ASSERT_TRUE(game::SceneLoading::instance);
    EXPECT_TRUE(game::SceneLoading::instance->IsShown());
    for (int i = 0; i < 120 && !AdSimulation::CurrentScreen(); ++i) Step();
    ASSERT_NE(AdSimulation::CurrentScreen(), nullptr);
    Step(2);
    auto shot = dataDir / "advert-screen.png";
    ASSERT_TRUE(engine::Render::SaveScreenshot(shot));
    auto pixels = engine::Texture2D::LoadFile(shot);
    ASSERT_TRUE(pixels);
    engine::Color card = pixels->GetPixel(50, 240);  // rows from the bottom: a bare part of the card
    EXPECT_TRUE(Near(card, engine::Color(0.1f, 0.55f, 0.6f)))
        << "the advert's card covers the screen: " << card.r << " " << card.g << " " << card.b;

    StepSeconds(1.0);
    EXPECT_EQ(Active(), "SwitchTestA") << "the scene waits while the advert shows";
    Tap(640, 1280 - 80);  // too early: the close button is not there yet
    EXPECT_NE(AdSimulation::CurrentScreen(), nullptr);
    StepSeconds(2.5);
    ASSERT_TRUE(AdSimulation::CurrentScreen()->canClose());
    Tap(640, 1280 - 80);  // the close button
    for (int i = 0; i < 20 && Active() != "SwitchTestB"; ++i) Step();
    EXPECT_EQ(Active(), "SwitchTestB");
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr);
    EXPECT_EQ(game::AdsManager::ins.get(), ads.get()) << "the manager of the first scene stays";
    StepSeconds(0.5);
    EXPECT_FALSE(game::SceneLoading::instance->IsShown());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(SwitchTestScenesTest, TheToastAndPopupButtonsWork) {
    engine::SceneManager::LoadScene("SwitchTestB");
    Step(3);
    Tap(360, 1280 - 650);  // "Show a toast"
    auto toasts = engine::FindObjectsOfType<game::Toast>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->text->text, "Hello from SwitchTestB");

    Tap(360, 1280 - 780);  // "Show a popup"
    game::CommonPopup* popup = game::CommonPopup::ins.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->button3->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->button4->gameObject()->activeInHierarchy());
    Tap(360, 60);  // outside the box
    EXPECT_FALSE(popup->IsShown());
}

}  // namespace
