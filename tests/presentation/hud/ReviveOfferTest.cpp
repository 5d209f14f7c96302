// The revive offer after a loss: which panel and button by launch count and music time, free and
// paid revives, declining, and the automatic panel's countdown, which stops on every way out.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "menus/CommonPopup.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "tests/presentation/hud/HudFixtures.h"
#include "tests/support/InstantAds.h"

using game::GameConfig;
using game::PlayerStatsStore;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// Each test sets the launch count, the dialog type and the music time, loses through LoseAt, and
// then reads which panel is active and what hud.match has recorded. There, revivals gains one bool
// for each revive, true for half health and false for full, and gameOvers counts the songs really
// lost.
class ReviveOfferTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        hud_test::PlaceAudio();
        hud = hud_test::Hud::Make();
        Step();
    }
    // Only ever raises the count. Asking for a number below the present one changes nothing, so a
    // test has to go through its launch counts in rising order.
    void Launches(int count) {
        while (PlayerStatsStore::GetSessionCount() < count) PlayerStatsStore::IncrementSessionCount();
    }
    // Hides both panels first, so that one left open by an earlier loss can't pass for the result
    // of this one. The music time has to be set before ShowReplayScreen, since the choice of panel
    // and button depends on it.
    void LoseAt(float musicTime) {
        hud.replay->SetActive(false);
        hud.replayAuto->SetActive(false);
        hud.bare.player->time = musicTime;
        hud.ui->ShowReplayScreen();
    }
    // The advert manager with every network filling at once; adverts play `seconds`.
    game::AdsManager* StartAds(double seconds = 0.3) {
        // Both InstantAds values get the same number. The half second of frames after the request
        // lets the advert become ready, which the automatic panel needs before it will show.
        game::AdsManager* ads = testing_support::InstantAds{seconds, seconds}.Start();
        ads->RequestRewardedInterstitial();
        StepSeconds(0.5);
        return ads;
    }
    hud_test::Hud hud;
};

TEST_F(ReviveOfferTest, ThePanelAndButtonFollowTheLaunchCountAndTheMusicTime) {
    // The early limit includes 10 s: at 4 launches a loss at 10 is free and one at 10.5 is paid.
    // An early loss is free even when the flag is already set, and it sets the flag when it was
    // clear, as the row with time 8 shows.
    const struct {
        int launches;
        bool offered;
        float time;
        bool freeButton;
        bool offeredAfter;
    } cases[] = {
        {1, false, 30, true, true},   // the first launches get one free revive per run, at any time
        {3, false, 30, true, true},
        {3, true, 30, false, true},   // already offered in this run
        {4, false, 30, false, false}, // past the launches: paid, and the flag is left alone
        {4, false, 8, true, true},    // an early loss is always free
        {4, true, 10, true, true},
        {4, true, 10.5f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.launches << " " << c.offered << " " << c.time);
        Launches(c.launches);
        // The flag is static and the call below may change it, so every case writes its own
        // starting value instead of inheriting the last one.
        PlayerStatsStore::freeRevivalOffered = c.offered;
        LoseAt(c.time);
        EXPECT_TRUE(hud.replay->activeSelf());
        EXPECT_FALSE(hud.replayAuto->activeSelf()) << "no advert manager, no automatic panel";
        EXPECT_EQ(hud.freeButton->activeSelf(), c.freeButton);
        EXPECT_EQ(hud.paidButton->activeSelf(), !c.freeButton);
        EXPECT_EQ(PlayerStatsStore::freeRevivalOffered, c.offeredAfter);
    }
}

TEST_F(ReviveOfferTest, TheAutomaticPanelNeedsAReadyAdvertAndTheDialogTypeZero) {
    StartAds();
    Launches(5);
    GameConfig::replayDialogType = 1;  // the default
    LoseAt(30);
    EXPECT_TRUE(hud.replay->activeSelf());
    EXPECT_FALSE(hud.replayAuto->activeSelf());

    GameConfig::replayDialogType = 0;
    // The same loss as above with only the dialog type changed, so the type alone accounts for the
    // other panel.
    LoseAt(30);
    EXPECT_TRUE(hud.replayAuto->activeSelf());
    EXPECT_TRUE(hud.autoCount->isRunning) << "its countdown starts when it shows";
    EXPECT_EQ(hud.autoCount->text->text, "3");
    LoseAt(8);
    EXPECT_TRUE(hud.replay->activeSelf()) << "an early loss takes the free panel";
    EXPECT_FALSE(hud.replayAuto->activeSelf());
}

TEST_F(ReviveOfferTest, AFreeReviveGivesFullHealthByTheLaunchRuleAndHalfHealthEarly) {
    Launches(1);
    // 30 s is too late for the early rule, so the free button here can only come from the launch
    // count.
    LoseAt(30);
    ASSERT_TRUE(hud.freeButton->activeSelf());
    hud.plain->FreeRevival();
    EXPECT_FALSE(hud.replay->activeSelf());
    EXPECT_EQ(hud.match->revivals, (std::vector<bool>{false})) << "the launch-count revive at 30 s is full";

    // Five launches are past the launch rule, which leaves the early loss at 8 s as the only
    // reason for a free revive, and so for half health.
    Launches(5);
    LoseAt(8);
    hud.plain->FreeRevival();
    EXPECT_EQ(hud.match->revivals, (std::vector<bool>{false, true})) << "an early loss revives with half";
    EXPECT_EQ(hud.match->gameOvers, 0);
}

TEST_F(ReviveOfferTest, DecliningLosesTheSongOnceAndNoAdvertFollows) {
    StartAds();
    Launches(5);
    GameConfig::replayDialogType = 0;
    LoseAt(30);
    ASSERT_TRUE(hud.replayAuto->activeSelf());
    hud.automatic->Skip();
    EXPECT_FALSE(hud.replayAuto->activeSelf());
    EXPECT_EQ(hud.match->gameOvers, 1);
    // Four seconds outlast the panel's three-second countdown. A count still running after Skip
    // would have opened an advert or lost the song again by now.
    StepSeconds(4.0);
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr);
    EXPECT_EQ(hud.match->gameOvers, 1);
}

TEST_F(ReviveOfferTest, TheCountdownStartsTheRewardedAdvertByItself) {
    StartAds();
    AdSimulation::Script(AdNetwork::Primary, AdFormat::RewardedInterstitial, AdOutcome::Completed);
    Launches(5);
    GameConfig::replayDialogType = 0;
    LoseAt(30);
    // Three seconds at 60 frames each, plus a few frames because the countdown finishes only once
    // it is below zero.
    Step(60 * 3 + 5);
    EXPECT_FALSE(hud.replayAuto->activeSelf()) << "the panel goes when its countdown is over";
    // Time for the 0.3 s advert to play to its end and hand over the revive.
    StepSeconds(1.0);
    EXPECT_EQ(hud.match->revivals, (std::vector<bool>{false}));
    EXPECT_EQ(hud.match->gameOvers, 0);
}

TEST_F(ReviveOfferTest, APaidReviveStopsTheCountdownSoNoSecondAdvertOrLossFollows) {
    StartAds(5.0);  // the rewarded advert plays longer than the panel's countdown
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, AdOutcome::Completed);
    Launches(5);
    GameConfig::replayDialogType = 0;
    LoseAt(30);
    ASSERT_TRUE(hud.autoCount->isRunning);
    hud.ui->ShowAdsRewardToRevival();
    EXPECT_FALSE(hud.autoCount->isRunning);
    // Eight seconds cover the five-second advert and would also have covered the three-second
    // countdown, so a late second advert or loss would show in the checks below.
    Step(60 * 8);
    EXPECT_EQ(hud.match->revivals, (std::vector<bool>{false})) << "the full-health revive of the advert";
    EXPECT_EQ(hud.match->gameOvers, 0);
    EXPECT_FALSE(hud.replayAuto->activeSelf());
    EXPECT_EQ(AdSimulation::CurrentScreen(), nullptr);
}

TEST_F(ReviveOfferTest, NoRewardedAdvertShowsThePopupAndKeepsThePanel) {
    engine::GameObject* popupGo = nullptr;
    {
        engine::ConstructionScope scope;
        popupGo = engine::Instantiate(engine::Resources::LoadPrefab("CommonPopup"));
    }
    Step();
    Launches(5);
    LoseAt(30);
    hud.ui->ShowAdsRewardToRevival();  // no advert manager: no advert
    ASSERT_TRUE(game::CommonPopup::ins);
    EXPECT_TRUE(game::CommonPopup::ins->IsShown());
    EXPECT_EQ(game::CommonPopup::ins->titleText->text, "ERROR");
    EXPECT_EQ(game::CommonPopup::ins->messageText->text,
              "No ads found. Please check your network connection and try again!");
    // A failed advert is not a refusal. The panel stays open under the popup, and closing the
    // popup costs no game over.
    EXPECT_TRUE(hud.replay->activeSelf());
    game::CommonPopup::ins->OnClickButton1();
    EXPECT_FALSE(game::CommonPopup::ins->IsShown());
    EXPECT_EQ(hud.match->gameOvers, 0);
    (void)popupGo;
}

}  // namespace
