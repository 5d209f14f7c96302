// The primary network's foreground and background notice: raised from the engine's pause hook on
// the network's own thread, silent for the pause a full-screen advert puts the game in.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "tests/support/EngineTest.h"

using platform::AppState;
using platform::AppStateEventNotifier;

namespace {

class AppStateEventNotifierTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        listener = AppStateEventNotifier::Subscribe([this](AppState state) {
            heard.push_back(state);
            onSdkThread = onSdkThread && std::this_thread::get_id() != mainThread;
        });
    }
    std::vector<AppState> heard;
    bool onSdkThread = true;
    std::thread::id mainThread = std::this_thread::get_id();
    int listener = 0;
};

TEST_F(AppStateEventNotifierTest, AMinimisedWindowAndItsRestoreAreHeardOnTheNetworksThread) {
    engine::Application::SetPaused(true);
    EXPECT_TRUE(heard.empty()) << "delivered with the next frame, like the network's other callbacks";
    Step();
    engine::Application::SetPaused(false);
    Step();
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_TRUE(onSdkThread);
    EXPECT_STREQ(platform::ToString(AppState::Foreground), "Foreground");

    AppStateEventNotifier::Unsubscribe(listener);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Step();
    EXPECT_EQ(heard.size(), 2u) << "an unsubscribed listener hears nothing";
}

TEST_F(AppStateEventNotifierTest, ThePauseOfAFullScreenAdvertIsNoTripToTheBackground) {
    // The screen on display, and one that pauses the game while it opens, before it is on display.
    for (bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "on display" : "opening");
        platform::AdScreen* screen = nullptr;
        if (opened) {
            platform::AdScreen::Setup setup;
            setup.format = platform::AdFormat::AppOpen;
            screen = platform::AdScreen::Open(setup, nullptr, nullptr);
        } else {
            screen = engine::GameObject::Create("AdScreen")->AddComponent<platform::AdScreen>();
        }
        engine::Application::SetPaused(true);
        Step();
        engine::Application::SetPaused(false);
        Step();
        EXPECT_TRUE(heard.empty());
        engine::Destroy(screen->gameObject());
        Step();
    }

    // A resume with no pause heard before it says nothing either.
    engine::Application::SetPaused(false);
    Step();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
