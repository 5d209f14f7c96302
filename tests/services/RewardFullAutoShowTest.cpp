// The revive screen's automatic prompt: with no rewarded interstitial held it skips at once and no
// count-down runs; with one held the advert screen opens when the three seconds are up, and an
// earned reward runs the scene's auto-run list.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "presentation/TimeCountDown.h"
#include "services/AdsManager.h"
#include "services/RewardFullAutoShow.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InstantAds.h"

namespace {

using game::RewardFullAutoShow;

// Builds a hidden prompt object with a count-down label and counts its two outcomes in autoRuns
// and skips. Activating the object starts the prompt, so the tests set up their adverts before
// that and then step engine time. Each test reads the counters together with the simulation's
// current advert screen.
class RewardFullAutoShowTest : public testing_support::EngineTest {
protected:
    // The prompt, built hidden; showing it starts it.
    RewardFullAutoShow* MakePrompt() {
        auto* go = engine::GameObject::Create("AutoShow");
        // Hidden before the prompt component is added, so that its start waits until a test has
        // filled in the label and listeners and shows the object.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* prompt = go->AddComponent<RewardFullAutoShow>();
        auto* label = engine::GameObject::Create("Count", go->transform());
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
        prompt->txtCountDown = label->AddComponent<game::TimeCountDown>();
        // The listeners capture the fixture, so the counters belong to one test and start at zero.
        prompt->onAutoRun.AddListener([this] { ++autoRuns; });
        prompt->onSkip.AddListener([this] { ++skips; });
        return prompt;
    }
    int autoRuns = 0;
    int skips = 0;
};

TEST_F(RewardFullAutoShowTest, WithNoAdvertHeldThePromptSkipsAtOnce) {
    RewardFullAutoShow* prompt = MakePrompt();
    prompt->gameObject()->SetActive(true);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    EXPECT_FALSE(prompt->txtCountDown->isRunning) << "no count-down runs";
    // Four seconds pass the three-second mark, so a count-down left running would have shown
    // itself by now.
    StepSeconds(4.0);
    EXPECT_EQ(platform::AdSimulation::CurrentScreen(), nullptr);
    EXPECT_EQ(autoRuns, 0);
}

TEST_F(RewardFullAutoShowTest, WithAnAdvertHeldTheAdvertScreenShowsAfterThreeSecondsAndItsRewardAutoRuns) {
    testing_support::InstantAds ads;
    ads.rewardedSeconds = 0.3;
    ads.autoClose = true;
    game::AdsManager* manager = ads.Start();
    ASSERT_NE(manager, nullptr);
    // This first answer is not checked; what matters is that an advert is held after the half
    // second, before the prompt is shown.
    manager->IsRewardedInterstitialAdReady();
    StepSeconds(0.5);
    ASSERT_TRUE(manager->IsRewardedInterstitialAdReady());

    RewardFullAutoShow* prompt = MakePrompt();
    prompt->gameObject()->SetActive(true);
    EXPECT_EQ(skips, 0);
    // 2.8 and then 0.4 seconds bracket the three-second mark: the first check falls at 2.8, the
    // second at 3.2.
    StepSeconds(2.8);
    EXPECT_EQ(platform::AdSimulation::CurrentScreen(), nullptr) << "not before the three seconds";
    StepSeconds(0.4);
    EXPECT_NE(platform::AdSimulation::CurrentScreen(), nullptr);
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    // Leaves ample time for the 0.3-second advert to earn its reward and close by itself.
    StepSeconds(2.0);
    EXPECT_EQ(autoRuns, 1);
    EXPECT_EQ(skips, 0);
}

TEST_F(RewardFullAutoShowTest, SkippingStopsTheCountSoNoAdvertFollows) {
    testing_support::InstantAds ads;
    game::AdsManager* manager = ads.Start();
    manager->IsRewardedInterstitialAdReady();
    StepSeconds(0.5);
    RewardFullAutoShow* prompt = MakePrompt();
    prompt->gameObject()->SetActive(true);
    StepSeconds(1.0);
    prompt->Skip();
    EXPECT_EQ(skips, 1);
    // One second before the skip and three after make four, past the moment the advert would have
    // opened.
    StepSeconds(3.0);
    EXPECT_EQ(platform::AdSimulation::CurrentScreen(), nullptr);
}

}  // namespace
