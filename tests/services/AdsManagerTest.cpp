// The advert manager over the two simulated networks: the interstitial gate, the fallback order of
// rewarded adverts, outcomes that reach only their own show, rewarded interstitials and the banner
// rules of the game scene.

#include <gtest/gtest.h>

#include <thread>

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "menus/AlphaLoading.h"
#include "platform/Analytics.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/PrimaryAds.h"
#include "services/AdsManager.h"
#include "services/BannerArea.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

using game::AdsManager;
using game::GameConfig;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// Runs AdsManager against scripted advert networks, stepping frames and counting the callbacks
// that come back. A test scripts the networks first, then starts the manager, which loads its
// adverts, then asks for a show and watches or skips the simulated screen. The callbacks made by
// Outcomes hold its address, so the object has to outlive every show it was passed to. The banner
// tests build on the same fixture and add a game scene, a level controller and a stored play
// count.
struct Outcomes {
    int success = 0, fail = 0, skip = 0, result = 0, resultShown = 0, close = 0;
    // Stays the id of no thread until a success runs, so comparing it with the test's own thread
    // also fails when the callback never came.
    std::thread::id successThread;
    AdsManager::Callback Success() {
        return [this] {
            ++success;
            successThread = std::this_thread::get_id();
        };
    }
    AdsManager::Callback Fail() {
        return [this] { ++fail; };
    }
    AdsManager::Callback Skip() {
        return [this] { ++skip; };
    }
    AdsManager::ResultCallback Result() {
        return [this](bool shown) {
            ++result;
            // Counts only the answers that were true, so result minus resultShown is the number of
            // refusals.
            resultShown += shown ? 1 : 0;
        };
    }
    AdsManager::Callback Close() {
        return [this] { ++close; };
    }
};

class AdsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseFastNetworks();
    }
    // Kept apart from SetUp because the tests that call Restart have to apply these settings again
    // before they start another manager.
    static void UseFastNetworks() {
        platform::AdSettings s;
        s.primary = {true, 0.05, 0.1, 1.0};
        s.fallback = {true, 0.05, 0.1, 1.0};
        s.interstitialSeconds = 0.3;
        s.rewardedSeconds = 0.3;
        AdSimulation::UseSettings(s);
    }
    // The manager, with every advert loaded that the scripts leave to fill.
    AdsManager* StartManager() {
        ads = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        // This half second counts towards the time since start-up, so the gate tests add it to
        // their own waits: 0.5 + 4.3 gives 4.8 s.
        StepSeconds(0.5);
        return ads;
    }
    // Opens the interstitial gate whatever the clocks say.
    void OpenGate() {
        GameConfig::interstitialInterval = 0;
        GameConfig::menuInterstitialInterval = 0;
        // Puts the last rewarded show far in the past: at 0.5 s on the clock the gap is already
        // 100.5 s, well over the five seconds needed.
        ads->lastTimeShowAdsReward = -100.0f;
    }
    platform::AdScreen* Screen() { return AdSimulation::CurrentScreen(); }
    // Waits out the advert's countdown, closes it, and lets the callbacks come through.
    void WatchAndClose() {
        // The wait is bounded and also ends if the screen goes away by itself. The ASSERT after it
        // then reports the missing screen before it is dereferenced, though it leaves only this
        // helper and not the calling test.
        for (int i = 0; i < 120 && Screen() && !Screen()->canClose(); ++i) Step();
        ASSERT_NE(Screen(), nullptr);
        Screen()->Close();
        Step(4);
    }
    void NoFill(AdNetwork network, AdFormat format) { AdSimulation::Script(network, format, AdOutcome::NoFill); }
    bool HasDesignEvent(const std::string& name) {
        // The kind is compared as well as the name, so an event of another kind with the same name
        // is not taken for a match.
        for (const auto& e : platform::Analytics::RecordedEvents())
            if (e.kind == platform::AnalyticsEvent::Kind::Design && e.name == name) return true;
        return false;
    }

    AdsManager* ads = nullptr;
    Outcomes out;
};

TEST_F(AdsManagerTest, AGameFlowInterstitialWaitsFiveSecondsAfterStartUp) {
    StartManager();
    StepSeconds(4.3);  // 4.8 s since start-up
    EXPECT_FALSE(ads->CanShowInterstitial(true)) << "the rewarded gap counts from 0";
    ads->ShowAdsAndLoading(true, out.Result(), out.Close());
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.resultShown, 0);
    // Brings the clock to 5.1 s, past the five-second gap but far short of the sixty seconds the
    // menu gate needs.
    StepSeconds(0.3);
    EXPECT_TRUE(ads->CanShowInterstitial(true));
    EXPECT_FALSE(ads->CanShowInterstitial(false)) << "the menu gate needs its minute";
    ads->ShowAdsAndLoading(true, out.Result(), out.Close());
    EXPECT_EQ(out.resultShown, 1);
}

TEST_F(AdsManagerTest, AMenuInterstitialWaitsAMinuteAfterStartUp) {
    StartManager();
    // The half second in StartManager makes this 59.8 s, just under the minute. The next step of
    // 0.3 s takes it to 60.1 s, so the limit is tested from both sides.
    StepSeconds(59.3);
    EXPECT_FALSE(ads->CanShowInterstitial(false));
    StepSeconds(0.3);
    EXPECT_TRUE(ads->CanShowInterstitial(false));
}

TEST_F(AdsManagerTest, NoInterstitialWithinFiveSecondsOfARewardedShow) {
    // A watched and a skipped advert must both start the gap, so the same checks run for each
    // outcome on a restarted engine.
    for (AdOutcome outcome : {AdOutcome::Completed, AdOutcome::Skipped}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Restart();
        UseFastNetworks();
        AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, outcome);
        StartManager();
        // The gate is opened before the show, so the refusals below can come only from the stamp
        // that the rewarded show itself leaves.
        OpenGate();
        ads->ShowRewardedAd(out.Success(), out.Fail(), out.Skip(), true);
        Step(6);
        EXPECT_EQ(out.success + out.skip, 1);
        for (bool isMain : {true, false}) EXPECT_FALSE(ads->CanShowInterstitial(isMain));
        StepSeconds(5.1);
        for (bool isMain : {true, false}) EXPECT_TRUE(ads->CanShowInterstitial(isMain));
        // Resets the counts in place for the next round. The callbacks point at this same object,
        // so its address stays valid.
        out = {};
    }
}

TEST_F(AdsManagerTest, AShutGateAnswersFalseAndNeverCloses) {
    StartManager();
    bool bannerWanted = ads->isShowBanner;
    ads->ShowAdsAndLoading(false, out.Result(), out.Close());
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.resultShown, 0);
    // Gives a stray close or a second answer time to arrive before the counts are checked again.
    StepSeconds(2);
    EXPECT_EQ(out.close, 0);
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(ads->isShowBanner, bannerWanted) << "the banner is left alone";
    EXPECT_FALSE(game::AlphaLoading::instance);
}

TEST_F(AdsManagerTest, AShownInterstitialAnswersAtOnceAndClosesOnceUnderTheOverlay) {
    StartManager();
    OpenGate();
    ads->ShowAdsAndLoading(false, out.Result(), out.Close());
    EXPECT_EQ(out.resultShown, 1);
    ASSERT_TRUE(game::AlphaLoading::instance) << "the loading overlay fades in behind the advert";
    EXPECT_FALSE(ads->isShowBanner) << "the banner is hidden while the advert shows";
    // A menu interstitial stamps both clocks, so it also holds back the next game-flow one. The
    // exact comparison works because no frame has been stepped since the show call.
    EXPECT_FLOAT_EQ(ads->lastTimeShowAdsFullVideo, engine::Time::realtimeSinceStartup);
    EXPECT_FLOAT_EQ(ads->lastTimeShowAdsFullVideo2, engine::Time::realtimeSinceStartup);
    EXPECT_TRUE(HasDesignEvent("Ads:ShowAds:NotMain"));
    // The result is answered inside the call, but the screen needs a few frames to appear, and the
    // close has to wait until that screen is closed.
    Step(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->setup().format, AdFormat::Interstitial);
    EXPECT_EQ(out.close, 0);
    WatchAndClose();
    EXPECT_EQ(out.close, 1);
    EXPECT_TRUE(ads->isShowBanner) << "the banner comes back";
    // A second is enough for the overlay to fade, for the replacement advert to load, and for a
    // repeated close to show up in the count.
    StepSeconds(1);
    EXPECT_EQ(out.close, 1);
    EXPECT_FALSE(game::AlphaLoading::instance) << "the overlay fades out and goes";
    EXPECT_TRUE(ads->interstitialAd && ads->interstitialAd->IsLoaded()) << "a fresh one was requested at show time";
}

TEST_F(AdsManagerTest, WithOnlyAnInterstitialLoadedARewardedAdvertSucceedsWhenItCloses) {
    NoFill(AdNetwork::Primary, AdFormat::Rewarded);
    NoFill(AdNetwork::Fallback, AdFormat::Rewarded);
    StartManager();
    ads->ShowRewardedAd(out.Success(), out.Fail(), out.Skip(), true);
    Step(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->setup().format, AdFormat::Interstitial);
    EXPECT_EQ(out.success, 0) << "not before the interstitial closes";
    WatchAndClose();
    EXPECT_EQ(out.success, 1);
    EXPECT_EQ(out.fail + out.skip, 0);
    EXPECT_EQ(out.successThread, std::this_thread::get_id()) << "outcomes run on the main thread";
}

TEST_F(AdsManagerTest, AStandInInterstitialThatFailsToShowEarnsNoReward) {
    NoFill(AdNetwork::Primary, AdFormat::Rewarded);
    NoFill(AdNetwork::Fallback, AdFormat::Rewarded);
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Interstitial, AdOutcome::FailedToShow);
    StartManager();
    ads->ShowRewardedAd(out.Success(), out.Fail(), out.Skip(), true);
    StepSeconds(1);
    EXPECT_EQ(out.success, 0);
    EXPECT_EQ(out.fail, 1);
    EXPECT_EQ(out.skip, 0);
    EXPECT_TRUE(logs->Contains("Fail to show Interstitial ads"));
}

TEST_F(AdsManagerTest, WithNothingLoadedARewardedAdvertFailsOnceAtOnceAndAsksAgain) {
    for (AdNetwork n : {AdNetwork::Primary, AdNetwork::Fallback})
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) NoFill(n, f);
    StartManager();
    EXPECT_FALSE(ads->rewardedAd) << "the failed load left the slot empty";
    ads->ShowRewardedAd(out.Success(), out.Fail(), out.Skip(), false);
    EXPECT_EQ(out.fail, 1) << "before it returns";
    // Checked in the same frame as the show, so the slot holds an advert that has been requested
    // and not yet loaded. A filled slot alone does not mean an advert is ready.
    EXPECT_TRUE(ads->rewardedAd) << "a rewarded advert is requested again";
    StepSeconds(1);
    EXPECT_EQ(out.fail, 1);
    EXPECT_EQ(out.success + out.skip, 0);
    EXPECT_TRUE(HasDesignEvent("Ads:FailedShow:RewardedVideo"));
    EXPECT_TRUE(logs->Contains("No RewardedVideo available"));
}

TEST_F(AdsManagerTest, ALateOutcomeReachesOnlyTheShowItBelongsTo) {
    // Only the primary network's rewarded advert can load. Once the first show has used it, the
    // second has nothing to fall back on and fails inside its own call.
    NoFill(AdNetwork::Primary, AdFormat::Interstitial);
    NoFill(AdNetwork::Fallback, AdFormat::Interstitial);
    NoFill(AdNetwork::Fallback, AdFormat::Rewarded);
    StartManager();
    ads->ShowRewardedAd(out.Success(), out.Fail(), out.Skip(), false);
    Step(2);
    ASSERT_NE(Screen(), nullptr);
    Screen()->Skip();  // its close is on its way from the network's thread
    // A second set of counters shows which request an outcome went to. With shared counters, a
    // skip delivered to the wrong request would look the same as a correct one.
    Outcomes later;
    ads->ShowRewardedAd(later.Success(), later.Fail(), later.Skip(), false);
    EXPECT_EQ(later.fail, 1);
    // Lets the first advert's delayed close arrive while the later request is the most recent one,
    // which is when a single shared callback slot would mix them up.
    StepSeconds(1);
    EXPECT_EQ(out.skip, 1);
    EXPECT_EQ(out.success + out.fail, 0);
    EXPECT_EQ(later.fail, 1);
    EXPECT_EQ(later.success + later.skip, 0) << "the earlier skip must not reach the later request";
}

TEST_F(AdsManagerTest, RewardedAdvertsOfEitherNetworkRewardOnlyWhenWatched) {
    struct Case {
        AdNetwork network;
        bool watch;
    };
    for (Case c : {Case{AdNetwork::Primary, true}, Case{AdNetwork::Primary, false}, Case{AdNetwork::Fallback, true},
                   Case{AdNetwork::Fallback, false}}) {
        SCOPED_TRACE(std::string(platform::ToString(c.network)) + (c.watch ? " watched" : " skipped"));
        Restart();
        UseFastNetworks();
        // Only the primary's rewarded advert is taken away and its interstitial still loads. The
        // screen checks below therefore also prove that the fallback's rewarded advert is tried
        // before an interstitial stands in.
        if (c.network == AdNetwork::Fallback) NoFill(AdNetwork::Primary, AdFormat::Rewarded);
        StartManager();
        out = {};
        ads->ShowRewardedAd(out.Success(), out.Fail(), out.Skip(), true);
        Step(2);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->setup().network, c.network);
        EXPECT_TRUE(Screen()->rewarded());
        if (c.watch) {
            WatchAndClose();
        } else {
            Screen()->Skip();
            Step(4);
        }
        EXPECT_EQ(out.success, c.watch ? 1 : 0);
        EXPECT_EQ(out.skip, c.watch ? 0 : 1);
        EXPECT_EQ(out.fail, 0);
        // Leaves time for the overlay to fade out and for a duplicate outcome to arrive; the sum
        // below must still be 1.
        StepSeconds(1);
        EXPECT_FALSE(game::AlphaLoading::instance) << "hideLoading ends the overlay";
        EXPECT_EQ(out.success + out.skip, 1);
    }
}

TEST_F(AdsManagerTest, RewardedInterstitialsAreHeldUntilShownAndFailAtOnceWhenNone) {
    StartManager();
    ASSERT_TRUE(ads->IsRewardedInterstitialAdReady());
    ads->ShowRewardedInterstitialAd(out.Success(), out.Fail(), out.Skip());
    Step(2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->setup().format, AdFormat::RewardedInterstitial);
    WatchAndClose();
    EXPECT_EQ(out.success, 1);
    EXPECT_EQ(out.fail + out.skip, 0);
    EXPECT_FALSE(ads->rewardedInterstitialAd) << "dropped once presented";

    // The script has to be in place before the reload started by the dismissal is answered.
    // Otherwise the slot would fill again and the next show would have an advert to present.
    NoFill(AdNetwork::Primary, AdFormat::RewardedInterstitial);
    NoFill(AdNetwork::Primary, AdFormat::RewardedInterstitial);
    StepSeconds(0.5);  // the request made at dismissal comes back empty
    EXPECT_FALSE(ads->IsRewardedInterstitialAdReady());
    Outcomes none;
    ads->ShowRewardedInterstitialAd(none.Success(), none.Fail(), none.Skip());
    EXPECT_EQ(none.fail, 1);
    EXPECT_TRUE(HasDesignEvent("Ads:FailedShow:rewardedInterstitialAd"));
}

TEST_F(AdsManagerTest, ALaterCopyRemovesItself) {
    StartManager();
    auto* copy = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    // A Ref tests false once its component has been destroyed, whereas the raw pointer would
    // dangle and could not be checked after the step.
    engine::Ref<AdsManager> copyRef(copy);
    Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AdsManager::ins.get(), ads);
}

// Puts the manager into an empty scene named Game, so that the banner rules for the game scene
// apply. The banner is already up when the scene loads, and each test starts from there.
class AdsBannerTest : public AdsManagerTest {
protected:
    void SetUp() override {
        AdsManagerTest::SetUp();
        engine::SceneManager::ReplaceScene("Game", [] {});
        testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 1}}));
        StartManager();  // shows the banner once the network is up
        // The manager has to survive this scene change, because the tests go on using the pointer
        // taken before it.
        engine::SceneManager::LoadScene("Game");
        Step();
    }
    void SongsPlayed(int n) { engine::PlayerPrefs::SetInt("number_time_play_song", n); }
    // The view may be null, and that counts as no banner on screen.
    bool BannerOnScreen() { return ads->bannerView && ads->bannerView->IsVisible(); }
};

TEST_F(AdsBannerTest, OutsideTheGameCheckTheBannerAlwaysShows) {
    ASSERT_TRUE(BannerOnScreen());
    // The shared ratio follows the banner's own pixels: at 720 by 108 it is 108 / 720 = 0.15.
    // Hiding the banner sets it back to 0.
    EXPECT_FLOAT_EQ(game::BannerArea::heightDevideWidth,
                    ads->bannerView->GetHeightInPixels() / ads->bannerView->GetWidthInPixels());
    ads->hideBannerView(true);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FLOAT_EQ(game::BannerArea::heightDevideWidth, 0.0f);
    ads->showBannerView(false);
    EXPECT_TRUE(BannerOnScreen());
    EXPECT_TRUE(logs->Contains("Banner size 720x108"));
}

TEST_F(AdsBannerTest, InTheGameSceneTheSwitchAndThePlayCountDecide) {
    struct Case {
        int allow, songs;
        bool shows;
    };
    // Both conditions are needed: 25 songs do not help while the switch is 0, and with the switch
    // at 1, 19 songs are one too few while 20 are enough.
    for (Case c : {Case{0, 0, false}, Case{0, 25, false}, Case{1, 19, false}, Case{1, 20, true}}) {
        SCOPED_TRACE(std::to_string(c.allow) + " / " + std::to_string(c.songs));
        GameConfig::allowBannerInGame = c.allow;
        SongsPlayed(c.songs);
        // A forced hide gives each case the same start without a banner, and clearing the log
        // keeps the skip message of an earlier case from being counted.
        ads->hideBannerView(true);
        logs->Clear();
        ads->showBannerView(true);
        EXPECT_EQ(BannerOnScreen(), c.shows);
        EXPECT_EQ(ads->isShowBanner, c.shows);
        EXPECT_EQ(logs->Contains("Skip show banner ads in game because of config"), !c.shows);
    }
}

TEST_F(AdsBannerTest, WithoutForceAHideKeepsABannerTheConfigurationAllows) {
    // With the switch off, the play count alone decides whether an unforced hide leaves the banner
    // up. This differs from showing it in the game, where the switch and the count must both
    // agree.
    GameConfig::allowBannerInGame = 0;
    SongsPlayed(20);
    // Passing false leaves out the game check, so the banner goes up although the switch is off.
    ads->showBannerView(false);
    ads->hideBannerView(false);
    EXPECT_TRUE(BannerOnScreen()) << "20 songs played keep it";
    SongsPlayed(3);
    ads->hideBannerView(false);
    EXPECT_FALSE(BannerOnScreen());
}

}  // namespace
