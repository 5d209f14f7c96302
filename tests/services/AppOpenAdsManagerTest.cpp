// The app-open advert over the primary network's stand-in: its load and the caller's callback, the
// four-hour expiry, the gap to every other full-screen advert, the per-launch limit, and the shows
// that a return to the foreground (a minimised window restored) asks for.

#include <gtest/gtest.h>

#include <chrono>

#include "core/GameConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdsManager.h"
#include "tests/support/EngineTest.h"

using game::AppOpenAdsManager;
using game::GameConfig;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// Takes an app-open advert through loading, showing, closing and reloading, and checks each rule
// that can refuse a show. The manager holds one advert with its load time, the time of its last
// show and a count of shows in this launch; the times of other full-screen adverts are read from
// AdsManager. A test loads first, then asks for a show directly or pauses and resumes the
// application. Each refusal is set up so that a single rule can explain it.
class AppOpenAdsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::AdSettings s;
        s.primary = {true, 0.05, 0.1, 1.0};
        s.interstitialSeconds = 0.3;
        AdSimulation::UseSettings(s);
        manager = AppOpenAdsManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // Loads an advert and waits for it; answers how often the caller's callback ran.
    int Load() {
        int loaded = 0;
        manager->AppOpen_LoadAds([&] { ++loaded; });
        // The callback writes to a local counter by reference, so the wait has to be long enough
        // for the load to finish before this method returns.
        StepSeconds(0.3);
        return loaded;
    }
    void CloseScreen() {
        platform::AdScreen* screen = AdSimulation::CurrentScreen();
        ASSERT_NE(screen, nullptr);
        StepSeconds(0.4);
        screen->Close();
        Step(3);
    }
    // A minimised window and its restore, as the window reports them.
    void MinimiseAndRestore() {
        engine::Application::SetPaused(true);
        // Frames run between the two changes so that the pause is handled as a state of its own
        // before the resume arrives.
        Step(2);
        engine::Application::SetPaused(false);
        Step(3);
    }

    AppOpenAdsManager* manager = nullptr;
};

TEST_F(AppOpenAdsManagerTest, ALoadedAdvertCallsBackOnceAndAFailedOneNever) {
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(manager->appOpenAd);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Load app open ad at "));

    AdSimulation::Script(AdNetwork::Primary, AdFormat::AppOpen, AdOutcome::NoFill);
    // Drops the advert from the first load; otherwise the empty-slot check below would see that
    // one and say nothing about the failed load.
    manager->appOpenAd = nullptr;
    EXPECT_EQ(Load(), 0) << "the title screen falls back to its time-out";
    EXPECT_FALSE(manager->appOpenAd);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Failed to load the ad. (reason: No fill (scripted))"));
}

TEST_F(AppOpenAdsManagerTest, AnAdvertIsAvailableUntilItExpiresAndAfterTheGapToEveryFullScreenAdvert) {
    // The interstitial and rewarded times live in this manager, so the gap cases need one to
    // exist.
    auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
    ASSERT_EQ(Load(), 1);
    StepSeconds(GameConfig::appOpenAdMinGap + 1.0);
    // Taken once for all the cases. No frame is stepped in the loop, so the case at exactly the
    // gap is not pushed past it by passing time.
    const float now = engine::Time::realtimeSinceStartup;
    const float gap = static_cast<float>(GameConfig::appOpenAdMinGap);
    enum class Recent { None, Interstitial, MenuInterstitial, Rewarded, AppOpen };
    struct Case {
        const char* name;
        double loadedHoursAgo;
        Recent recent;
        float secondsAgo;
        bool checkGap;
        bool available;
    } cases[] = {
        {"fresh, no other advert", 0, Recent::None, 0, true, true},
        {"just under the expiry", 3.99, Recent::None, 0, true, true},
        {"at the expiry", 4.0, Recent::None, 0, true, false},
        {"expired, gap not checked", 5.0, Recent::None, 0, false, false},
        {"interstitial inside the gap", 0, Recent::Interstitial, gap - 1, true, false},
        {"menu interstitial inside the gap", 0, Recent::MenuInterstitial, gap - 1, true, false},
        {"rewarded inside the gap", 0, Recent::Rewarded, gap - 1, true, false},
        {"app-open inside the gap", 0, Recent::AppOpen, gap - 1, true, false},
        {"interstitial exactly the gap ago", 0, Recent::Interstitial, gap, true, true},
        {"inside the gap, gap not checked", 0, Recent::Rewarded, 1, false, true},
    };
    // Every case counts back from this saved time. Shifting the current value instead would add
    // the ages up: 3.99 h followed by 4.0 h would give 7.99 h.
    const auto loadedAt = manager->loadTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Converts fractional hours to the clock's own unit: 3.99 h is 14364 s, 36 s short of the
        // 14400 s at which the advert expires.
        manager->loadTime =
            loadedAt - std::chrono::duration_cast<AppOpenAdsManager::Clock::duration>(
                           std::chrono::duration<double, std::ratio<3600>>(c.loadedHoursAgo));
        // Moves all four times far into the past so that a case is affected only by the one it
        // sets itself, not by what the previous case left.
        ads->lastTimeShowAdsFullVideo = ads->lastTimeShowAdsFullVideo2 = ads->lastTimeShowAdsReward = -1000.0f;
        manager->lastTimeShowAppOpenAd = -1000.0f;
        const float at = now - c.secondsAgo;
        switch (c.recent) {
            case Recent::None: break;
            case Recent::Interstitial: ads->lastTimeShowAdsFullVideo = at; break;
            case Recent::MenuInterstitial: ads->lastTimeShowAdsFullVideo2 = at; break;
            case Recent::Rewarded: ads->lastTimeShowAdsReward = at; break;
            case Recent::AppOpen: manager->lastTimeShowAppOpenAd = at; break;
        }
        EXPECT_EQ(manager->AppOpen_IsAdAvailable(c.checkGap), c.available);
    }
    manager->appOpenAd = nullptr;
    // The last case left a fresh load time and the gap is not checked here, so only the empty slot
    // can make the answer false.
    EXPECT_FALSE(manager->AppOpen_IsAdAvailable(false)) << "nothing held";
}

TEST_F(AppOpenAdsManagerTest, AShowIsPresentedClosedStampedAndLoadsTheNextOne) {
    ASSERT_EQ(Load(), 1);
    manager->AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(manager->shownCountThisSession, 1) << "counted at the show call";
    Step(2);
    EXPECT_TRUE(manager->isShowingAd);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Displayed app open ad"));
    ASSERT_NE(AdSimulation::CurrentScreen(), nullptr);
    EXPECT_EQ(AdSimulation::CurrentScreen()->setup().format, AdFormat::AppOpen);

    // The advert on screen blocks this second request, and the count shows that a refused call
    // does not use up the launch's limit.
    manager->AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(manager->shownCountThisSession, 1) << "not while one shows";

    CloseScreen();
    EXPECT_FALSE(manager->isShowingAd);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Closed app open ad"));
    // The tolerance covers the few frames stepped after the close. The time is stamped at the
    // close, so the gap runs from the end of the advert.
    EXPECT_NEAR(manager->lastTimeShowAppOpenAd, engine::Time::realtimeSinceStartup, 0.1f);
    StepSeconds(0.3);
    EXPECT_TRUE(manager->appOpenAd) << "the next advert was loaded at the close";

    // An advert is held, none is showing and the gap is not checked, which leaves the per-launch
    // limit as the only reason to refuse.
    manager->AppOpen_ShowAdIfAvailable(false);
    Step(2);
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr) << "the launch's only show is used up";
    EXPECT_EQ(manager->shownCountThisSession, 1);
}

TEST_F(AppOpenAdsManagerTest, AnAdvertThatFailsToPresentIsDroppedAndLoadedAgain) {
    ASSERT_EQ(Load(), 1);
    // Scripted after the load has succeeded, so that it is the presentation that fails.
    AdSimulation::Script(AdNetwork::Primary, AdFormat::AppOpen, AdOutcome::FailedToShow);
    manager->AppOpen_ShowAdIfAvailable(false);
    Step(2);
    EXPECT_FALSE(manager->isShowingAd);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "Failed to present the ad (reason: "));
    // The failed advert cannot be used again, so the slot can be filled here only by the new load
    // that the failure started.
    StepSeconds(0.3);
    EXPECT_TRUE(manager->appOpenAd);
}

TEST_F(AppOpenAdsManagerTest, AReturnToTheForegroundShowsAnAdvertOnlyPastTheGapAndWithinTheLimit) {
    // A limit of two leaves one show over after the first, so the refusal in the middle of the
    // test must come from the gap and not from the count.
    GameConfig::maxAppOpenAdsPerSession = 2;
    ASSERT_EQ(Load(), 1);
    StepSeconds(GameConfig::appOpenAdMinGap + 1.0);
    MinimiseAndRestore();
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "App State is Background"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, "App State is Foreground"));
    EXPECT_EQ(manager->shownCountThisSession, 1);
    CloseScreen();

    // One second is enough for the reload started at the close but too short for the gap. The
    // ASSERT makes sure that the refusal below is not just a missing advert.
    StepSeconds(1.0);
    ASSERT_TRUE(manager->appOpenAd);
    MinimiseAndRestore();
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr) << "the last app-open advert closed a second ago";
    EXPECT_EQ(manager->shownCountThisSession, 1);

    // Comes on top of the second already waited, so the gap since the last close is now passed.
    StepSeconds(GameConfig::appOpenAdMinGap);
    MinimiseAndRestore();
    EXPECT_EQ(manager->shownCountThisSession, 2);
    CloseScreen();

    // The gap is passed again, so this time the refusal comes from the limit: two shows have been
    // counted.
    StepSeconds(GameConfig::appOpenAdMinGap + 1.0);
    MinimiseAndRestore();
    EXPECT_EQ(manager->shownCountThisSession, 2) << "two per launch";
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr);
}

}  // namespace
