// The two simulated advert networks: loads with a delay and a fill rate, the advert screen, the
// primary network's callbacks on its own thread, scripted outcomes and the settings file.

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/FallbackAds.h"
#include "platform/ads/PrimaryAds.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

// What the callbacks saw, written from whichever thread raised them.
struct Journal {
    // Guards both lists, because callbacks can add to them on a network's thread while the test
    // reads on the main one.
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    // Both lists grow under one lock, so an event and the thread that raised it share the same
    // index.
    void Add(const std::string& e) {
        std::lock_guard lock(mutex);
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so the caller can compare it while further callbacks
    // arrive.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    bool AllOn(std::thread::id id) {
        std::lock_guard lock(mutex);
        for (auto t : threads)
            if (t != id) return false;
        // With nothing recorded the answer is false, so a missing callback cannot pass as one on
        // the right thread. A caller that expects false must first make sure that an event has
        // arrived.
        return !threads.empty();
    }
};

class AdNetworksTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdSettings s;
        // Loads take 0.25 s, so the waits of 0.3 s in the tests are long enough, and a fill rate
        // of 1 fills each request, which keeps chance out of the results.
        s.primary = {true, 0.1, 0.25, 1.0};
        s.fallback = {true, 0.1, 0.25, 1.0};
        s.interstitialSeconds = 0.5;
        s.rewardedSeconds = 0.5;
        AdSimulation::UseSettings(s);
    }

    // The handlers are attached before LoadAd so that no event is missed. Despite its name the
    // advert can come back unfilled, and the fill rate test relies on that.
    std::shared_ptr<InterstitialAd> LoadedInterstitial() {
        auto ad = std::make_shared<InterstitialAd>("unit-full");
        ad->OnAdLoaded = [this] { journal.Add("loaded"); };
        ad->OnAdFailedToLoad = [this](const AdError& e) { journal.Add("load failed: " + e.message); };
        ad->OnAdOpening = [this] { journal.Add("opening"); };
        ad->OnAdClosed = [this] { journal.Add("closed"); };
        ad->OnAdFailedToShow = [this](const AdError& e) { journal.Add("show failed: " + e.message); };
        ad->LoadAd(AdRequest{});
        StepSeconds(0.3);
        return ad;
    }

    // Records the reward but not the opening, so the expected lists for rewarded adverts have no
    // "opening" entry, unlike those for interstitials.
    std::shared_ptr<RewardedAd> LoadedRewarded() {
        auto ad = std::make_shared<RewardedAd>("unit-reward");
        ad->OnAdLoaded = [this] { journal.Add("loaded"); };
        ad->OnAdFailedToLoad = [this](const AdError& e) { journal.Add("load failed: " + e.message); };
        ad->OnUserEarnedReward = [this](const Reward&) { journal.Add("reward"); };
        ad->OnAdClosed = [this] { journal.Add("closed"); };
        ad->OnAdFailedToShow = [this](const AdError& e) { journal.Add("show failed: " + e.message); };
        ad->LoadAd(AdRequest{});
        StepSeconds(0.3);
        return ad;
    }

    // All adverts made by the helpers in one test write here, so a list covers several of them
    // unless it is cleared in between.
    Journal journal;
};

TEST_F(AdNetworksTest, PrimaryLoadsAfterItsDelayAndRaisesCallbacksOnItsOwnThread) {
    auto ad = std::make_shared<InterstitialAd>("unit-full");
    ad->OnAdLoaded = [this] { journal.Add("loaded"); };
    ad->LoadAd(AdRequest{});
    // 0.2 s is still within the 0.25 s delay; the further 0.1 s brings the total to 0.3 s, which
    // is past it.
    StepSeconds(0.2);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(journal.Events().empty());
    StepSeconds(0.1);
    EXPECT_TRUE(ad->IsLoaded());
    ASSERT_EQ(journal.Events(), std::vector<std::string>{"loaded"});
    EXPECT_FALSE(journal.AllOn(std::this_thread::get_id())) << "the SDK reports from its own thread";

    // Work handed back runs on the main thread in the next frame, in the order it was posted.
    std::vector<int> order;
    std::thread poster([&] {
        PrimaryAds::ExecuteInUpdate([&] { order.push_back(1); });
        PrimaryAds::ExecuteInUpdate([&] { order.push_back(2); });
    });
    // After the join both posts are complete, so an empty list shows that the work is waiting for
    // a frame and not that the poster is late. It also means that order is not touched by two
    // threads at once.
    poster.join();
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(AdNetworksTest, InterstitialShowsAScreenThatClosesOnlyAfterItsCountdown) {
    auto ad = LoadedInterstitial();
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    Step();
    AdScreen* screen = AdSimulation::CurrentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(ad->IsLoaded()) << "an advert object shows once";
    EXPECT_FALSE(screen->closeButton->gameObject()->activeSelf());
    screen->Close();  // too early: ignored
    Step();
    ASSERT_EQ(AdSimulation::CurrentScreen(), screen);

    // Together with the single frames before it, this passes the 0.5 s countdown, after which the
    // close button appears.
    StepSeconds(0.5);
    ASSERT_TRUE(screen->closeButton->gameObject()->activeSelf());
    screen->closeButton->Press();
    Step(2);
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr);
    EXPECT_EQ(journal.Events(), (std::vector<std::string>{"loaded", "opening", "closed"}));

    ad->Show();  // used up
    Step();
    // A second Show is answered through the failure callback, and no screen opens for it. Looking
    // at the last event is enough, since the earlier ones were compared above.
    EXPECT_EQ(journal.Events().back(), "show failed: The ad has already been shown");
}

TEST_F(AdNetworksTest, RewardedGrantsBeforeItClosesAndASkipLosesTheReward) {
    auto watched = LoadedRewarded();
    watched->Show();
    // 0.6 s is past the 0.5 s the advert has to be watched, so the reward is granted while the
    // screen is still open and closing only ends the show.
    StepSeconds(0.6);
    ASSERT_NE(AdSimulation::CurrentScreen(), nullptr);
    EXPECT_TRUE(AdSimulation::CurrentScreen()->rewardGranted());
    AdSimulation::CurrentScreen()->Close();
    Step(2);
    EXPECT_EQ(journal.Events(), (std::vector<std::string>{"loaded", "reward", "closed"}));

    // Cleared after the first advert has raised its last event, so the next list holds the skipped
    // advert alone.
    journal.events.clear();
    auto skipped = LoadedRewarded();
    skipped->Show();
    Step();
    ASSERT_NE(AdSimulation::CurrentScreen(), nullptr);
    AdSimulation::CurrentScreen()->skipButton->Press();
    // Waits longer than the full 0.5 s, so a reward that still came after the skip would be seen.
    StepSeconds(0.6);
    EXPECT_EQ(journal.Events(), (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(AdNetworksTest, ScriptedOutcomesReplaceTheSettings) {
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> events;
    };
    // NoFill gives two entries because the loop calls Show even on an advert that did not load.
    const Case cases[] = {
        {AdOutcome::NoFill, {"load failed: No fill (scripted)", "show failed: The ad is not ready to be shown"}},
        {AdOutcome::FailedToShow, {"loaded", "show failed: The ad failed to show (scripted)"}},
        {AdOutcome::Completed, {"loaded", "reward", "closed"}},
        {AdOutcome::Skipped, {"loaded", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        journal.events.clear();
        // The script must be in place before the load, since NoFill takes effect there while the
        // other outcomes take effect at the show.
        AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, c.outcome);
        auto ad = LoadedRewarded();
        ad->Show();
        // 0.1 s is well short of the 0.5 s countdown, so a reward here comes from the script and
        // not from watching.
        StepSeconds(0.1);  // scripted shows play out without anyone touching the screen
        EXPECT_EQ(journal.Events(), c.events);
        EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr);
    }
}

TEST_F(AdNetworksTest, FillRateAndOffSwitchLeaveRequestsUnfilled) {
    // Starts from the settings in force, so the fill rate is the only thing that differs from the
    // set-up.
    AdSettings s = AdSimulation::settings();
    s.primary.fillRate = 0.0;
    AdSimulation::UseSettings(s);
    EXPECT_FALSE(LoadedInterstitial()->IsLoaded());
    // The fill rate goes back to 1, so the second failure can come only from the off switch.
    s.primary.fillRate = 1.0;
    s.enabled = false;
    AdSimulation::UseSettings(s);
    EXPECT_FALSE(LoadedInterstitial()->IsLoaded());
    EXPECT_EQ(journal.Events(), (std::vector<std::string>{"load failed: No fill", "load failed: No fill"}));
}

TEST_F(AdNetworksTest, SettingsFileIsReadAndABrokenOneKeepsTheDefaults) {
    std::string error;
    AdSettings s = AdSettings::FromJsonText(
        R"({"enabled": false, "rewardedSeconds": 2, "autoClose": true,
            "primary": {"loadDelay": 0.2, "fillRate": 7}, "fallback": {"enabled": false}})",
        &error);
    // A fill rate of 7 is out of range but is no error: the value is brought down to 1 and the
    // rest of the text still counts.
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(s.enabled);
    EXPECT_DOUBLE_EQ(s.rewardedSeconds, 2);
    EXPECT_TRUE(s.autoClose);
    EXPECT_DOUBLE_EQ(s.primary.loadDelay, 0.2);
    EXPECT_DOUBLE_EQ(s.primary.fillRate, 1.0) << "clamped";
    EXPECT_FALSE(s.fallback.enabled);

    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Load reads it.
    std::ofstream(dataDir / AdSettings::kFileName) << "{ not json";
    AdSettings fallback = AdSettings::Load();
    EXPECT_TRUE(fallback.enabled);
    // Compared with a fresh AdSettings and not with a number, so a changed default does not break
    // the test.
    EXPECT_DOUBLE_EQ(fallback.interstitialSeconds, AdSettings{}.interstitialSeconds);
    EXPECT_EQ(logs->CountContaining("Advert settings ads.json could not be read"), 1);
}

TEST_F(AdNetworksTest, FallbackReportsOnTheMainThreadAndTellsSkippedFromCompleted) {
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    // Takes no lock, unlike Journal, because these callbacks are expected on the main thread; the
    // recorded ids confirm that at the end.
    auto note = [&](std::string e) {
        seen.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    };
    // The id "12345" is refused as an invalid argument and leaves the network uninitialized, and a
    // later call with another id must still succeed.
    FallbackAds::Initialize("12345", false, {nullptr, [&](FallbackInitializationError e, const std::string&) {
                                                  note(std::string("init failed ") + ToString(e));
                                              }});
    Step();
    EXPECT_FALSE(FallbackAds::isInitialized());
    FallbackAds::Initialize("1234567", true, {[&] { note("init"); }, nullptr});
    StepSeconds(0.15);
    ASSERT_TRUE(FallbackAds::isInitialized());

    // One pair of listeners serves both placements, and the name passed to each callback tells the
    // entries apart. A slot given nullptr is an event the test does not note.
    FallbackLoadListener load{[&](const std::string& p) { note("loaded " + p); }, nullptr};
    FallbackShowListener show{[&](const std::string& p, FallbackShowError e, const std::string&) {
                                  note("failure " + p + " " + ToString(e));
                              },
                              [&](const std::string& p) { note("start " + p); }, nullptr,
                              [&](const std::string& p, FallbackShowCompletionState s) {
                                  note("complete " + p + " " + std::to_string(static_cast<int>(s)));
                              }};
    FallbackAds::Show("video", show);  // not loaded yet
    FallbackAds::Load("video", load);
    FallbackAds::Load("rewardedVideo", load);
    // Both loads run side by side, so one wait of 0.3 s covers the 0.25 s delay of each.
    StepSeconds(0.3);
    FallbackAds::Show("rewardedVideo", show);
    Step();
    ASSERT_NE(AdSimulation::CurrentScreen(), nullptr);
    // Skipped after one frame, this show must end with state 0. The video below runs for 0.6 s,
    // past the 0.5 s countdown, and ends with state 1.
    AdSimulation::CurrentScreen()->Skip();
    Step(2);
    // The video is still loaded here, as showing one placement does not use up the other.
    FallbackAds::Show("video", show);
    StepSeconds(0.6);
    AdSimulation::CurrentScreen()->Close();
    Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"init failed INVALID_ARGUMENT", "init", "failure video NOT_READY",
                                              "loaded video", "loaded rewardedVideo", "start rewardedVideo",
                                              "complete rewardedVideo 0", "start video", "complete video 1"}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_FALSE(FallbackAds::IsLoaded("video")) << "a shown placement must be loaded again";
}

TEST_F(AdNetworksTest, BannerShowsAtTheBottomInPixelsOfTheScreenDensity) {
    AdSize size = AdSize::CurrentOrientationAnchoredAdaptive(360);
    EXPECT_EQ(size.width, 360);
    EXPECT_EQ(size.height, 54);
    auto banner = std::make_shared<BannerView>("unit-banner", size, AdPosition::Bottom);
    bool loaded = false;
    banner->OnBannerAdLoaded = [&] { loaded = true; };
    banner->LoadAd(AdRequest{});
    StepSeconds(0.3);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(banner->IsVisible());
    // The banner's size is multiplied by the screen density to give pixels: at a density of 2, 360
    // by 54 would be 720 by 108.
    EXPECT_FLOAT_EQ(banner->GetWidthInPixels(), 360 * PrimaryAds::ScreenDensity());
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 54 * PrimaryAds::ScreenDensity());
    banner->Hide();
    EXPECT_FALSE(banner->IsVisible());
    // Find returns null for a hidden banner too, so a null result alone does not mean that the
    // banner was destroyed.
    EXPECT_EQ(engine::GameObject::Find("BannerAd"), nullptr);
    banner->Show();
    EXPECT_TRUE(banner->IsVisible()) << "hidden, not gone";
    banner->Destroy();
    // The banner's object is looked for only after another frame, which leaves time for its
    // removal.
    Step();
    EXPECT_EQ(engine::GameObject::Find("BannerAd"), nullptr);
}

}  // namespace
