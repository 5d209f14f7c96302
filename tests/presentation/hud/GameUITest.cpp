// The in-song HUD: the score line, the start countdown, the HUD settings, the play area around the
// intro animations and the pause panel.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/HealthBar.h"
#include "content/prefabs/StagePrefabs.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "menus/SettingController.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "presentation/GameUI.h"
#include "presentation/MusicTimeBar.h"
#include "services/AdsManager.h"
#include "tests/presentation/hud/HudFixtures.h"

using game::GameUI;
using hud_test::Hud;

namespace {

// The HUD with a recording match and a recording audio manager, so the tests read what the HUD
// asked for from counters and lists.
class GameUITest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = hud_test::PlaceAudio();
        hud = Hud::Make();
        Step();
        // After the match's start step, which would set up a level for the current song.
        level = hud_test::MakePlayState();
        Step();
    }
    // The index of the first image switched on, in the order Three, Two, One, Go of the fixture,
    // or -1 when none is.
    int ShownImage() const {
        for (size_t i = 0; i < hud.countdownImages.size(); ++i)
            if (hud.countdownImages[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    hud_test::RecordingAudio* audio = nullptr;
    game::LevelController* level = nullptr;
    Hud hud;
};

TEST_F(GameUITest, TheScoreLineCarriesTheRunsScoreWithCommasAndTheSpeedToOneDecimal) {
    level->currentScore = 1000000;
    hud.match->score = 234567;
    hud.match->missCount = 3;
    hud.match->perfectCount = 9;  // 9 of 12 rated: 75 %
    // The speed shown is boxSpeed over baseSpeed: 1.25 here, which rounds up to x1.3. Further down
    // 12.5 / 6.25 is exactly 2 and prints without a decimal.
    hud.match->baseSpeed = 6.25f;
    hud.match->boxSpeed = 6.25f * 1.25f;
    hud.ui->UpdateScoreInfo();
    EXPECT_EQ(hud.ui->textInfo->text,
              "Singer a | Song a | Speed:x1.3\n Score:1,234,567 | Misses:3 | Accuracy:75%");

    hud.match->boxSpeed = 12.5f;
    level->currentSongId = 1;
    hud.ui->UpdateScoreInfo();
    EXPECT_EQ(hud.ui->textInfo->text, "Singer b | Song b | Speed:x2\n Score:1,234,567 | Misses:3 | Accuracy:75%");

    // Accuracy keeps two decimals while the speed is cut to one, so the two values need different
    // formatting.
    EXPECT_EQ(GameUI::FormatScoreLine(0, 0, 98.57f, "S", "N", 1.0f), "S | N | Speed:x1\n Score:0 | Misses:0 | Accuracy:98.57%");
}

TEST_F(GameUITest, OneDecimalRoundsHalfAwayFromZeroAndNeverShowsNaN) {
    // 1.25 and 12.25 are exact in binary, so they tell rounding half away from zero from rounding
    // half to even, which would give 1.2 and 12.2. 1.15f is stored slightly below 1.15 and must
    // still come out as 1.2. A whole result drops its decimal, and NaN and infinity become 0.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.25f, "1.3"}, {2.0f, "2"},  {0.8f, "0.8"},  {1.6f, "1.6"},  {0.05f, "0.1"},
        {0.04f, "0"},   {1.15f, "1.2"}, {12.25f, "12.3"}, {-1.25f, "-1.3"}, {0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "0"}, {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUI::FormatOneDecimal(c.value), c.text) << c.value;
}

TEST_F(GameUITest, TheStartCountdownShowsAnImageAndPlaysASoundEveryHalfSecond) {
    hud.ui->StartGameCount();
    EXPECT_TRUE(hud.countdownRoot->activeSelf());
    // The list is walked from its last entry to its first, so index 3 comes up first. After the
    // fifth step no image is on, hence -1.
    const int images[] = {3, 2, 1, 0, -1};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        StepSeconds(0.25);
        EXPECT_EQ(audio->effects.size(), static_cast<size_t>(step)) << "nothing new before the half second";
        // 0.25 + 0.27 is 0.52 seconds a round, a little over the half second, so the tick has
        // surely happened. The surplus adds up to only 0.1 after five rounds, so the check at 0.25
        // still falls before the next tick: in the last round it is at 2.33, ahead of 2.5.
        StepSeconds(0.27);
        ASSERT_EQ(audio->effects.size(), static_cast<size_t>(step + 1));
        EXPECT_EQ(audio->effects.back(), "intro" + std::to_string(step + 1));
        EXPECT_FLOAT_EQ(audio->volumes.back(), -1.0f) << "the stored effects volume";
        EXPECT_EQ(ShownImage(), images[step]);
    }
    EXPECT_FALSE(hud.countdownRoot->activeSelf()) << "hidden after the fifth step";
    // A further second, two ticks' worth, shows that the countdown has stopped and plays nothing
    // more.
    StepSeconds(1.0);
    EXPECT_EQ(audio->effects.size(), 5u);
}

TEST_F(GameUITest, HudSettingsChooseWhichPartsShow) {
    engine::GameObject* bar = hud_test::Child("HealthBar", nullptr);
    bar->AddComponent<game::HealthBar>();
    engine::GameObject* timeBar = hud_test::Child("TimeBar", nullptr);
    timeBar->AddComponent<game::MusicTimeBar>();
    engine::GameObject* other = hud_test::Child("Other", nullptr);
    // These are the objects the intro hides and brings back. The third has neither a health bar
    // nor a time bar, so no setting applies to it and it returns in each case.
    hud.ui->listStartGame = {bar, timeBar, other};

    const struct {
        int hud, songLength;
        bool twoPlayers;
        bool bar, timeBar, line;
    } cases[] = {
        {1, 1, false, true, true, true},
        {1, 0, false, true, false, true},
        {0, 1, false, false, false, false},  // the song-length switch needs the HUD one too
        {1, 1, true, true, true, false},     // two players never see the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hud << c.songLength << c.twoPlayers);
        engine::PlayerPrefs::SetInt(game::SettingController::kShowHudKey, c.hud);
        engine::PlayerPrefs::SetInt(game::SettingController::kShowSongLengthKey, c.songLength);
        hud.match->isTwoJondalMode = c.twoPlayers;
        hud.ui->StartAnimation();
        // The previous case left some of these shown, so this proves that StartAnimation hides
        // them before EndAnimation decides again from the settings.
        EXPECT_FALSE(bar->activeSelf() || timeBar->activeSelf() || other->activeSelf());
        EXPECT_TRUE(hud.skip->activeSelf());
        hud.ui->EndAnimation();
        EXPECT_FALSE(hud.skip->activeSelf());
        EXPECT_EQ(bar->activeSelf(), c.bar);
        EXPECT_EQ(timeBar->activeSelf(), c.timeBar);
        EXPECT_TRUE(other->activeSelf());
        EXPECT_EQ(hud.line->activeSelf(), c.line);
    }
}

TEST_F(GameUITest, AHiddenTapLineBouncesBackInAndAShownOneStaysPut) {
    engine::Transform* lower = hud.bare.tapLine;
    engine::GameObject* upperGo = hud_test::Child("UpperLine", nullptr);
    upperGo->transform()->SetLocalPosition({0, 2.9f, 0});
    hud.match->tTapArea2 = upperGo->transform();

    hud.ui->StartAnimation();
    EXPECT_FALSE(lower->gameObject()->activeSelf());
    EXPECT_FALSE(upperGo->activeSelf());
    // Switching the line on by hand between the two calls makes EndAnimation find it active, which
    // is what decides between bouncing in and staying put.
    upperGo->SetActive(true);  // the upper line was never hidden this time
    hud.ui->EndAnimation();
    // One step is enough for the line to be moved below -5 and shown there. Showing it earlier
    // would make it flash at its resting place before the bounce.
    Step();
    EXPECT_TRUE(lower->gameObject()->activeSelf()) << "shown once it has dropped out of sight";
    EXPECT_LT(lower->localPosition().y, -5.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(lower->localPosition().y, content::kTapLineY, 1e-4f);
    EXPECT_FLOAT_EQ(upperGo->transform()->localPosition().y, 2.9f) << "a shown line does not bounce";
}

TEST_F(GameUITest, ThePausePanelPausesAndResumesThroughTheAdvertGateOnce) {
    // The panel starts hidden, so the click itself has to show it.
    engine::GameObject* panel = hud_test::Child("PausePanel", nullptr, false);
    hud.ui->OnPauseButtonClick(panel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(hud.match->pauses, 1);
    hud.ui->OnPauseScreenPlayButtonClick(panel);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(hud.match->resumes, 1) << "no advert manager: straight back into the song";

    // With an interstitial on screen the song resumes when it closes, and only then.
    platform::AdSettings s;
    s.primary = {true, 0.05, 0.1, 1.0};
    s.fallback = {true, 0.05, 0.1, 1.0};
    s.interstitialSeconds = 0.3;
    platform::AdSimulation::UseSettings(s);
    auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
    StepSeconds(5.5);  // past the gap after start-up
    // Puts the last rewarded advert far in the past, so that it cannot count as a recent one and
    // hold back the interstitial.
    ads->lastTimeShowAdsReward = -100.0f;
    hud.ui->OnPauseButtonClick(panel);
    hud.ui->OnPauseScreenPlayButtonClick(panel);
    Step(3);
    ASSERT_NE(platform::AdSimulation::CurrentScreen(), nullptr);
    // Still the one resume from the first half of the test: the click alone must not restart the
    // song behind the advert.
    EXPECT_EQ(hud.match->resumes, 1);
    // Waits until the advert may be closed, for at most 120 steps, so an advert that stays locked
    // fails the test instead of hanging it.
    for (int i = 0; i < 120 && !platform::AdSimulation::CurrentScreen()->canClose(); ++i) Step();
    platform::AdSimulation::CurrentScreen()->Close();
    Step(4);
    EXPECT_EQ(hud.match->resumes, 2);
    // Another second leaves room for a late second callback. Resuming twice for one advert would
    // show up here as 3.
    StepSeconds(1.0);
    EXPECT_EQ(hud.match->resumes, 2);
}

TEST_F(GameUITest, HomeAndReplayFromTheGameOverPanelWaitASecondAfterTheEndSound) {
    hud.ui->OnBtnHomeClick();
    EXPECT_EQ(audio->Count("gameOverEnd"), 1);
    // At least one stop, because the music may be stopped more than once on the way; the end sound
    // above must play exactly once.
    EXPECT_GE(audio->musicStops, 1);
    StepSeconds(0.9);
    EXPECT_EQ(hud.match->homes, 0);
    // 0.9 + 0.2 = 1.1 seconds, so the one-second wait is caught from both sides.
    StepSeconds(0.2);
    EXPECT_EQ(hud.match->homes, 1);

    hud.ui->OnBtnReplayClick();
    EXPECT_EQ(hud.match->loads, 1) << "the game scene starts loading at once";
    // The count runs on from the home click above, so 2 means one more sound for the replay.
    EXPECT_EQ(audio->Count("gameOverEnd"), 2);
}

}  // namespace
