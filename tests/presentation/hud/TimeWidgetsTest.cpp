// The song-time bar and the real-time countdown label.

#include <gtest/gtest.h>

#include <cmath>

#include "chart/MusicController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/MusicTimeBar.h"
#include "presentation/TimeCountDown.h"
#include "tests/presentation/hud/HudFixtures.h"
#include "tests/support/AudioTestUtil.h"

using game::MusicTimeBar;
using game::TimeCountDown;

namespace {

// Makes an object with its own RectTransform and returns the Text on it; callers reach the object
// itself through gameObject().
engine::Text* Label(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = hud_test::Child(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Text>();
}

// The bar is wired by hand to its slider, labels and skip button, and takes its song, clip and
// music time from the fake parts in hud. SetUp runs no frame after building it, so a test's first
// Step, direct or through Play, is the bar's first.
class TimeBarTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        hud = hud_test::Hud::Make();
        // Stays open until the end of SetUp, so that all the bar's references are filled in before
        // the scope closes.
        engine::ConstructionScope scope;
        engine::GameObject* go = hud_test::Child("TimeBar", nullptr);
        go->AddComponent<engine::RectTransform>();
        bar = go->AddComponent<MusicTimeBar>();
        bar->sliderTime = hud_test::Child("Slider", go)->AddComponent<engine::Slider>();
        bar->txtTimeLeft = Label("Left", go);
        bar->txtTime = Label("Elapsed", go);
        engine::GameObject* skip = hud_test::Child("Skip", go);
        skip->AddComponent<engine::RectTransform>();
        bar->buttonSkipTime = skip->AddComponent<engine::Button>();
    }
    // The song on the clock, its audio clip and the music time.
    void Play(float startTime, float endTime, float clipLength, float musicTime) {
        auto song = std::make_shared<game::Song>();
        song->startTime = startTime;
        song->endTime = endTime;
        hud.bare.clock->currentSong = song;
        // The 0.1 s tone only gives the source a clip to hold. The length the bar measures against
        // is the player's own field, set on the next line, so a case can claim 120 s without
        // making such a clip.
        hud.bare.player->instSource->SetClip(testing_support::MakeToneClip(0.1));
        hud.bare.player->length = clipLength;
        hud.bare.player->time = musicTime;
        hud.match->gameState = game::GameState::PLAYING;
        Step();
    }
    hud_test::Hud hud;
    MusicTimeBar* bar = nullptr;
};

TEST_F(TimeBarTest, StartsEmptyWithTheDeveloperPartsHidden) {
    Step();
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00");
    EXPECT_FLOAT_EQ(bar->sliderTime->value(), 0.0f);
    EXPECT_FALSE(bar->txtTime->gameObject()->activeSelf());
    EXPECT_FALSE(bar->buttonSkipTime->gameObject()->activeSelf());
}

TEST_F(TimeBarTest, MeasuresAgainstTheSongsEndOrTheClipAndShiftsByItsStart) {
    // The length is the end time, or the clip when that is 0, minus the start; the elapsed time is
    // the music time minus the start. Row three: 70 - 10 = 60 long and 40 - 10 = 30 elapsed, so 30
    // are left and the share is 0.5. Time left shows minutes only from a minute up, and 60 - 12.34
    // = 47.66 reads "48", not "47".
    const struct {
        float start, end, clip, time;
        const char* left;
        float share;
        const char* elapsed;
    } cases[] = {
        {0, 0, 120, 30, "01:30", 0.25f, "30"},       // no end time: the clip's length
        {0, 90, 120, 45, "45", 0.5f, "45"},          // the song's end time wins over the clip
        {10, 70, 120, 40, "30", 0.5f, "30"},         // the start shifts the elapsed time and the length
        {0, 0, 60, 12.34f, "48", 12.34f / 60, "12.3"},
        {0, 0, 0, 0, "00", 1.0f, "0"},               // a clip of no length: done, and no NaN
        {5, 5, 120, 7, "00", 1.0f, "2"},             // no length left after the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.clip << " " << c.time);
        Play(c.start, c.end, c.clip, c.time);
        EXPECT_EQ(bar->txtTimeLeft->text, c.left);
        // The last two rows have a length of zero, where a plain division would give 0 / 0 and 2 /
        // 0. The bar has to show a full slider instead.
        EXPECT_TRUE(std::isfinite(bar->sliderTime->value()));
        EXPECT_NEAR(bar->sliderTime->value(), c.share, 1e-5f);
        EXPECT_EQ(bar->txtTime->text, c.elapsed);
    }
}

TEST_F(TimeBarTest, KeepsItsLabelsWhileTheSongIsNotPlayingAndTheSkipButtonJumpsAhead) {
    Play(0, 0, 120, 30);
    hud.match->gameState = game::GameState::PAUSE;
    // With 60 s played the label would read "01:00" if it were still updated, so the old "01:30"
    // proves that the pause holds it.
    hud.bare.player->time = 60;
    Step();
    EXPECT_EQ(bar->txtTimeLeft->text, "01:30");
    hud.match->gameState = game::GameState::PLAYING;
    // The game is playing again here and the time is still 60, so the missing clip is the only
    // thing left that can hold the label.
    hud.bare.player->instSource->SetClip(nullptr);
    Step();
    EXPECT_EQ(bar->txtTimeLeft->text, "01:30") << "no clip: nothing to measure";

    // Jumps ten seconds on from the 60 set above, even with no clip on the source.
    bar->OnBtnSkipTimeClick();
    EXPECT_FLOAT_EQ(hud.bare.player->time, 70.0f);
}

// Works without a HUD: one label with the countdown on the same object, which writes its seconds
// into that label.
class TimeCountDownTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ConstructionScope scope;
        label = Label("Count");
        count = label->gameObject()->AddComponent<TimeCountDown>();
    }
    TimeCountDown* count = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(TimeCountDownTest, CountsWholeSecondsOnRealTimeAndFinishesOnceBelowZero) {
    Step();
    std::vector<int> ticks;
    std::vector<std::string> labels;
    int finishes = 0;
    engine::Time::timeScale = 0.0f;  // a paused or slowed game does not hold it
    // StartRun writes the first label itself and does not report it as a tick. That is why "3" is
    // among the labels but the ticks begin at 2.
    count->StartRun(3, [&](bool ok) { finishes += ok ? 1 : 0; }, [&](int s) { ticks.push_back(s); });
    labels.push_back(label->text);
    // The limit of five seconds makes a count that never finishes fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 5 && finishes == 0; ++frame) {
        Step();
        if (labels.back() != label->text) labels.push_back(label->text);
    }
    // The time scale is shared by the whole engine, so it is put back before the checks.
    engine::Time::timeScale = 1.0f;
    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(count->isRunning);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup, 3.0 + 1.0 / 60, 0.05) << "in the first frame below zero";
    // Two more seconds, to show that a finished count does not call back again.
    Step(120);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimeCountDownTest, StopSuppressesTheFinishAndARestartReplacesTimeAndCallbacks) {
    Step();
    int first = 0, second = 0;
    count->StartRun(2, [&](bool) { ++first; }, nullptr);
    Step(60);
    count->Stop();
    Step(60 * 3);
    EXPECT_EQ(first, 0);

    count->StartRun(1, [&](bool) { ++first; }, nullptr);
    // Half of the one-second run. Had the restart below kept the old time, that run would end 30
    // frames later and raise `first`.
    Step(30);
    count->StartRun(2, [&](bool) { ++second; }, [](int) {});
    EXPECT_EQ(label->text, "2");
    // 110 frames are about 1.83 s, just short of the two seconds. The 20 frames after the check
    // bring it to about 2.17 s, just past them.
    Step(60 * 2 - 10);
    EXPECT_EQ(second, 0) << "two seconds are not up yet";
    Step(20);
    EXPECT_EQ(first, 0) << "the first callback was replaced";
    EXPECT_EQ(second, 1);

    // Hiding the label stops its count: it never finishes behind a hidden panel.
    count->StartRun(1, [&](bool) { ++second; }, nullptr);
    // Hiding ends the run for good: showing the label again does not resume it, so `second` stays
    // at 1 through both waits.
    label->gameObject()->SetActive(false);
    Step(60 * 3);
    label->gameObject()->SetActive(true);
    Step(60 * 3);
    EXPECT_EQ(second, 1);
}

TEST_F(TimeCountDownTest, ATimeSetInTheSceneStartsByItselfWithItsTextAround) {
    engine::GameObject* go = nullptr;
    {
        engine::ConstructionScope scope;
        engine::Text* other = Label("Other");
        go = other->gameObject();
        auto* c = go->AddComponent<TimeCountDown>();
        // Set inside the scope, before the component starts, and no StartRun follows: a time above
        // zero is enough to start it. The fraction is cut, not rounded, so 65.7 gives 65 and reads
        // "1m 5sec".
        c->time = 65.7f;
        c->isTimeFormat = true;
        c->prefixTxt = "Ends in ";
        c->endTxt = "!";
    }
    Step();
    auto* c = go->GetComponent<TimeCountDown>();
    EXPECT_TRUE(c->isRunning);
    EXPECT_EQ(c->GetTime(), 65);
    EXPECT_EQ(go->GetComponent<engine::Text>()->text, "Ends in 1m 5sec!");
}

}  // namespace
