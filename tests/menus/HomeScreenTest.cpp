// The title screen as the game starts on it: where the first and later launches go, the launch
// count, the wait for the app-open advert, the first tap, and the home intro with its clip list.
// The real "Home" scene runs over stand-ins for the two scenes it can hold behind the title.

#include <gtest/gtest.h>

#include <string>

#include "chart/YoutubeVideoPlayer.h"
#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "menus/GameIntroController.h"
#include "menus/GameIntroDataConfig.h"
#include "menus/HomeController.h"
#include "menus/SceneLoading.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "services/AppOpenAdsManager.h"
#include "tests/support/EngineTest.h"

using game::GameConfig;
using game::HomeController;
using game::PlayerStatsStore;
using game::SceneController;
using platform::AdSimulation;

namespace {

class HomeScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StandIns();
    }
    static void StandIns() {
        for (const char* name : {SceneController::SCENE_MODE_SELECT, SceneController::SCENE_GAME})
            engine::SceneManager::ReplaceScene(name, [] { engine::GameObject::Create("Main Camera"); });
        UseAdverts(true, 0.5);
    }
    // A new launch of the game on the same data folder.
    void Relaunch() {
        Restart();
        StandIns();
        home = nullptr;
    }
    static void UseAdverts(bool fill, double loadDelay) {
        platform::AdSettings s;
        s.primary = {true, 0.05, loadDelay, fill ? 1.0 : 0.0};
        s.fallback.fillRate = 0.0;
        s.interstitialSeconds = 0.5;
        // Nobody closes the app-open advert here, and the game may stand while it shows.
        s.autoClose = true;
        AdSimulation::UseSettings(s);
    }
    // Opens the home scene and answers its controller once it has started.
    HomeController* OpenHome() {
        engine::SceneManager::LoadScene(SceneController::SCENE_HOME);
        Step(2);
        home = engine::FindObjectOfType<HomeController>();
        return home;
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    // The title group of the home scene is shown.
    static bool TitleShown() {
        const game::GameIntroController* intro = game::GameIntroController::ins.get();
        if (!intro) return false;
        for (const auto& object : intro->objectsDisableWhenPlay)
            if (!object || !object->activeSelf()) return false;
        return true;
    }
    bool Held() const { return home && home->pendingLoad && home->pendingLoad->progress >= 0.9f; }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }
    static bool OverlayShown() {
        const game::SceneLoading* loading = game::SceneLoading::instance.get();
        return loading && loading->IsShown();
    }
    // The held scene opens on the title's tap.
    void EnterAndExpect(const std::string& scene) {
        ASSERT_TRUE(StepUntil([&] { return home->titleReady; }));
        home->EnterGame();
        ASSERT_TRUE(StepUntil([&] { return Active() == scene; }, 200)) << Active();
    }

    HomeController* home = nullptr;
};

TEST_F(HomeScreenTest, TheFirstLaunchHoldsTheGameSceneWhenAllowedAndLaterLaunchesModeSelect) {
    struct Case {
        const char* name;
        int launchesBefore;
        int firstSessionStartsGame;
        const char* held;
    } cases[] = {
        {"first launch", 0, 1, SceneController::SCENE_GAME},
        {"first launch, switched off", 0, 0, SceneController::SCENE_MODE_SELECT},
        {"second launch", 1, 1, SceneController::SCENE_MODE_SELECT},
        {"tenth launch", 9, 1, SceneController::SCENE_MODE_SELECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        engine::PlayerPrefs::SetInt("number_time_play_game", c.launchesBefore);
        GameConfig::firstSessionStartsGame = c.firstSessionStartsGame;
        ASSERT_NE(OpenHome(), nullptr);
        EXPECT_EQ(home->nextScene, c.held);
        EXPECT_EQ(PlayerStatsStore::GetSessionCount(), c.launchesBefore + 1);
        EXPECT_FALSE(PlayerStatsStore::firstHomeVisitPending);
        EnterAndExpect(c.held);
    }
}

TEST_F(HomeScreenTest, AnAdvertThatLoadsDuringTheWaitIsShownAndTheTitleWaitEndsAtTheNextCheck) {
    GameConfig::appOpenAdWaitTime = 30;
    ASSERT_NE(OpenHome(), nullptr);
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(StepUntil([&] { return AdSimulation::CurrentScreen() != nullptr; }));
    EXPECT_FALSE(home->titleReady) << "shown while the title still waits";
    EXPECT_EQ(AdSimulation::CurrentScreen()->setup().format, platform::AdFormat::AppOpen);
    const int shownAt = engine::Time::frameCount;
    ASSERT_TRUE(StepUntil([&] { return home->titleReady; }));
    // The advert's half second (the game may stand while it shows) and one check a second.
    EXPECT_LE(engine::Time::frameCount - shownAt, 2 * 62) << "far short of the 30 s wait";
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Displayed app open ad"));
    StepSeconds(0.5);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(HomeScreenTest, WithoutAnAdvertTheTitleWaitsItsTimeAfterTheHeldSceneIsReady) {
    struct Case {
        const char* name;
        bool fill;
        double loadDelay;
        int waitSeconds;
    } cases[] = {
        {"no fill", false, 0.5, 5},
        {"no fill, a shorter wait", false, 0.5, 2},
        {"an advert too late for the wait", true, 4.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        UseAdverts(c.fill, c.loadDelay);
        GameConfig::appOpenAdWaitTime = c.waitSeconds;
        ASSERT_NE(OpenHome(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return Held(); }));
        const int heldAt = engine::Time::frameCount;
        ASSERT_TRUE(StepUntil([&] { return home->titleReady; }));
        const int waited = engine::Time::frameCount - heldAt;
        EXPECT_GE(waited, c.waitSeconds * 60);
        EXPECT_LE(waited, c.waitSeconds * 61 + 2) << "each second's wait ends on the frame after it";
        StepSeconds(3.0);
        EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr) << "an advert after the title wait is not shown here";
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(HomeScreenTest, ASecondVisitInTheSameRunNeitherCountsNorAsksForAnAdvertNorPreparesAnIntro) {
    ASSERT_NE(OpenHome(), nullptr);
    EnterAndExpect(SceneController::SCENE_GAME);
    // The advert has closed by itself, and the next one its manager loads at the close is in.
    StepSeconds(1.5);
    ASSERT_EQ(AdSimulation::CurrentScreen(), nullptr);
    const int screens = AdSimulation::ScreensOpened();
    logs = std::make_unique<engine::LogCapture>();

    ASSERT_NE(OpenHome(), nullptr);
    EXPECT_EQ(home->nextScene, SceneController::SCENE_MODE_SELECT);
    EXPECT_EQ(PlayerStatsStore::GetSessionCount(), 1);
    EXPECT_TRUE(home->adReady);
    ASSERT_TRUE(StepUntil([&] { return home->titleReady; }, 10)) << "no advert wait";
    StepSeconds(2.0);
    EXPECT_EQ(AdSimulation::ScreensOpened(), screens);
    EXPECT_FALSE(logs->Contains("Load app open ad"));
    EXPECT_FALSE(logs->Contains("Video is not available")) << "no intro prepared";
}

TEST_F(HomeScreenTest, TheFirstTapWinsAndATapBeforeTheSceneIsHeldLoadsModeSelect) {
    ASSERT_NE(OpenHome(), nullptr);
    ASSERT_FALSE(home->pendingLoad) << "the intro is still being prepared";
    home->EnterGame();
    home->EnterGame();
    ASSERT_TRUE(StepUntil([&] { return Active() == SceneController::SCENE_MODE_SELECT; }, 300)) << Active();
    EXPECT_EQ(logs->CountContaining("Home: the player enters"), 1);
    EXPECT_FALSE(logs->Contains("is held ready")) << "the background load was never started";

    Relaunch();
    logs = std::make_unique<engine::LogCapture>();
    ASSERT_NE(OpenHome(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return home->titleReady; }));
    home->EnterGame();
    home->EnterGame();
    ASSERT_TRUE(StepUntil([&] { return Active() == SceneController::SCENE_MODE_SELECT; }, 10));
    EXPECT_EQ(logs->CountContaining("Home: the player enters ModeSelect2"), 1);
}

// --- the home intro ---

TEST_F(HomeScreenTest, AnIntroClipThatFailsToLoadHidesItsPanelAndTheTitleShowsAgain) {
    ASSERT_NE(OpenHome(), nullptr);
    game::GameIntroController* intro = game::GameIntroController::ins.get();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->currentIntro);
    EXPECT_EQ(intro->currentIntro->url, "https://tapline.example/intro/welcome");
    EXPECT_TRUE(intro->gameIntroContainer->activeSelf()) << "shown while the clip is prepared";
    EXPECT_FALSE(TitleShown()) << "the title is hidden under it";

    ASSERT_TRUE(StepUntil([&] { return home->titleReady; }));
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());
    EXPECT_FALSE(intro->isPlaying);
    EXPECT_TRUE(TitleShown());
    EXPECT_FALSE(game::StoreProvider::instance.GameIntroSeenStore().IsSeen(*intro->currentIntro))
        << "a clip that never played is offered again";
}

TEST_F(HomeScreenTest, EachClipPlaysOnceAndTheNextLaunchOffersTheNextUnseenOne) {
    ASSERT_NE(OpenHome(), nullptr);
    game::GameIntroController* intro = game::GameIntroController::ins.get();
    ASSERT_NE(intro, nullptr);
    const auto& clips = intro->gameIntroDataConfig->listGameIntroData;
    ASSERT_EQ(clips.size(), 2u);
    game::IGameIntroSeenStore& seen = game::StoreProvider::instance.GameIntroSeenStore();
    struct Case {
        const char* name;
        bool firstSeen, secondSeen;
        const char* offered;  // empty: none
    } cases[] = {
        {"none seen", false, false, "https://tapline.example/intro/welcome"},
        {"the first seen", true, false, "https://tapline.example/intro/four-lanes"},
        {"only the second seen", false, true, "https://tapline.example/intro/welcome"},
        {"both seen", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetInt("gameintro-" + clips[0].url, c.firstSeen ? 1 : 0);
        engine::PlayerPrefs::SetInt("gameintro-" + clips[1].url, c.secondSeen ? 1 : 0);
        auto offered = intro->GetGameIntroDataAvaiable();
        EXPECT_EQ(offered ? offered->url : std::string(), c.offered);
    }

    // A clip that could start: it is marked seen as it starts, and the panel goes when it ends.
    engine::PlayerPrefs::DeleteKey("gameintro-" + clips[0].url);
    engine::PlayerPrefs::DeleteKey("gameintro-" + clips[1].url);
    intro->PreloadGameIntro();
    intro->youtubeVideoPlayer->isYoutubeReadyToStart = true;
    intro->PlayGameIntro();
    EXPECT_TRUE(intro->isPlaying);
    EXPECT_TRUE(seen.IsSeen(clips[0]));
    EXPECT_EQ(intro->GetGameIntroDataAvaiable()->url, clips[1].url);
    Step(2);
    EXPECT_FALSE(intro->isPlaying) << "the stand-in's clip has no length";
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());

    // The skip control ends a clip that plays.
    intro->PreloadGameIntro();
    intro->youtubeVideoPlayer->isYoutubeReadyToStart = true;
    EXPECT_FALSE(TitleShown());
    intro->SkipGameIntro();
    EXPECT_FALSE(intro->isPlaying);
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());
    EXPECT_TRUE(TitleShown());
}

TEST_F(HomeScreenTest, AnIntroListThatCannotBeReadIsALogLineAndNoIntro) {
    struct Case {
        const char* name;
        const char* text;
        size_t clips;
        bool error;
    } cases[] = {
        {"not JSON", "{\"listGameIntroData\": [", 0, true},
        {"no list", "{}", 0, true},
        {"a list of another kind", "{\"listGameIntroData\": 5}", 0, true},
        {"a bare list", "[]", 0, true},
        {"an entry without an address", "{\"listGameIntroData\": [{\"startTime\": 3}, {\"url\": \"u\", \"endTime\": 9}]}",
         1, false},
        {"an empty list", "{\"listGameIntroData\": []}", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs = std::make_unique<engine::LogCapture>();
        auto config = game::GameIntroDataConfig::Parse(c.text, "test");
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->listGameIntroData.size(), c.clips);
        EXPECT_EQ(logs->Count(engine::LogLevel::Error), c.error ? 1 : 0);
    }
    auto kept = game::GameIntroDataConfig::Parse(R"({"listGameIntroData": [{"url": "u", "startTime": 2, "endTime": 9}]})", "t");
    ASSERT_EQ(kept->listGameIntroData.size(), 1u);
    EXPECT_EQ(kept->listGameIntroData[0].startTime, 2);
    EXPECT_EQ(kept->listGameIntroData[0].endTime, 9);

    // The home scene with such a list shows the title at once, without an intro panel.
    ASSERT_NE(OpenHome(), nullptr);
    game::GameIntroController* intro = game::GameIntroController::ins.get();
    intro->gameIntroDataConfig = game::GameIntroDataConfig::Parse("nonsense", "test");
    intro->PreloadGameIntro();
    EXPECT_FALSE(intro->currentIntro);
    EXPECT_TRUE(intro->IsPreloaded());
}

}  // namespace
