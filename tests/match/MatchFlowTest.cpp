// The match's states: the two-gate start, the countdown, pause, resume and the app going to the
// background, on a match without a song whose song clock the test scripts.

#include <gtest/gtest.h>

#include "core/GameStatic.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::GameState;
using testing_support::BareMatch;

// Counts the touch steps and the song ends of the frame.
class CountingMatch : public engine::ComponentOf<CountingMatch, game::GameController> {
  public:
    // One more for each HandleTouch call, so a test can compare the count with the number of
    // frames it stepped.
    int touchSteps = 0;
    // Counts and then passes the call on, so the match still handles touches as the base class
    // does.
    void HandleTouch() override {
        ++touchSteps;
        GameController::HandleTouch();
    }
};

// Drives a bare match frame by frame. The tests open the gates, step game time, and read the
// match's state together with the play and pause counts of the scripted player.
class MatchFlowTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The callback picks the controller for the match's root. The GameStatic beside it reports
        // the game screen, which the background test needs: outside that screen an app pause
        // leaves the match playing.
        bare = BareMatch::Make([](engine::GameObject& root) -> game::GameController* {
            auto* m = root.AddComponent<CountingMatch>();
            auto* statics = root.AddComponent<game::GameStatic>();
            statics->currentScreen = game::ScreenKind::GAME_SCREEN;
            statics->gameController = m;
            return m;
        });
        Step();
        m = bare.match;
        // The match clock stands at this wait when the countdown ends, which is why the timing
        // test expects currentTimeMusic to be 4.0 there. Change the two together.
        m->timeWaitBeforStart = 4;
    }

    // Both gates open: the audio is in and the start animations are done.
    void OpenGates() {
        // The clock's gate goes first: when the animations finish while the audio is not ready,
        // the match stays unstarted, as the first test shows.
        bare.clock->SetCanStartGame(true);
        m->OnStartAnimationsDone();
    }

    // Seconds of game time until `done`, stepping frame by frame; -1 when it never happens.
    double SecondsUntil(const std::function<bool()>& done, double limit = 20.0) {
        // The condition is checked before the first step, so a condition that already holds gives
        // 0. Callers that assert a result above 0 therefore reject both the timeout's -1 and a
        // state that was reached too soon.
        const double start = engine::Time::timeAsDouble;
        while (engine::Time::timeAsDouble - start < limit) {
            if (done()) return engine::Time::timeAsDouble - start;
            Step();
        }
        return -1.0;
    }

    BareMatch bare;
    game::GameController* m = nullptr;
};

// The timing checks allow two of these frames, because a change of state is seen only at a frame's
// end and the waits add up in whole frames.
constexpr double kFrame = 1.0 / 60.0;

TEST_F(MatchFlowTest, EitherGateAloneDoesNotStartTheMatch) {
    m->startGame(1);  // audio ready first: the animations are not done
    EXPECT_FALSE(m->isGameStarted);
    m->OnStartAnimationsDone();  // animations done, audio not ready
    EXPECT_TRUE(m->isAnimationDone);
    EXPECT_FALSE(m->isGameStarted);
    // Longer than the 2 s countdown used below, so a start that slipped past one gate would show
    // up as PLAYING.
    StepSeconds(5.0);
    EXPECT_EQ(m->gameState, GameState::PREPARING);

    bare.clock->SetCanStartGame(true);
    m->startGame(1);  // the later of the two starts it
    EXPECT_TRUE(m->isGameStarted);
    // Mode 2 skips the audio check.
    bare.clock->SetCanStartGame(false);
    // Cleared by hand, otherwise the flag left by the previous start would satisfy the check on
    // mode 2.
    m->isGameStarted = false;
    m->startGame(2);
    EXPECT_TRUE(m->isGameStarted);
}

// One row of the timing test: how long a note travels to the line, and the two waits that follow
// from it.
struct CountdownCase {
    float timeMoving;
    double countdown;  // seconds until PLAYING
    double silentScroll;  // then seconds until the music starts
};

class CountdownTimingTest : public MatchFlowTest, public ::testing::WithParamInterface<CountdownCase> {};

// Measures the two waits one after the other: gates open to PLAYING, then PLAYING to the first
// Play call on the music.
TEST_P(CountdownTimingTest, AFreshStartCountsDownThenScrollsSilentlyUntilTheFirstNotesArrive) {
    const CountdownCase c = GetParam();
    m->timeMoving = c.timeMoving;
    OpenGates();
    const double toPlaying = SecondsUntil([&] { return m->gameState == GameState::PLAYING; });
    EXPECT_NEAR(toPlaying, c.countdown, 2 * kFrame);
    EXPECT_EQ(bare.player->plays, 0);
    // The match clock stands at the wait, so the very next frame scrolls.
    EXPECT_FLOAT_EQ(m->currentTimeMusic, 4.0f);
    // This frame already belongs to the silent scroll but is stepped before the next measurement
    // begins, so kFrame is added back below.
    Step();
    EXPECT_GT(m->scrollTime, 0.0f);
    const double toMusic = SecondsUntil([&] { return bare.player->plays > 0; });
    EXPECT_NEAR(toMusic + kFrame, c.silentScroll, 2 * kFrame);
    EXPECT_EQ(bare.player->plays, 1);
}

// The expected countdown is 3 s less timeMoving, but at least 1 s: 3 - 1.0 = 2.0 and 3 - 1.6 =
// 1.4, while 3 - 4.0 would be negative and gives 1.0. The silent scroll lasts timeMoving itself.
INSTANTIATE_TEST_SUITE_P(TimeMoving, CountdownTimingTest,
                         ::testing::Values(CountdownCase{1.0f, 2.0, 1.0}, CountdownCase{4.0f, 1.0, 4.0},
                                           CountdownCase{1.6f, 1.4, 1.6}));

TEST_F(MatchFlowTest, TheMatchClockAndTheSpawnHorizonAdvanceOnlyWhilePlaying) {
    m->timeMoving = 1.0f;
    OpenGates();
    ASSERT_GT(SecondsUntil([&] { return m->gameState == GameState::PLAYING; }), 0.0);
    StepSeconds(0.5);
    // Before the first timeMoving seconds of scrolling the horizon is the scroll time itself.
    EXPECT_NEAR(m->scrollTime, 0.5f, 2 * kFrame);
    EXPECT_FLOAT_EQ(m->spawnHorizon, m->scrollTime);
    StepSeconds(1.0);
    // By now about 1.5 s have scrolled, more than timeMoving, so the horizon follows the music
    // instead. A time of 7 that scrolling could not have reached proves it: the horizon becomes 7
    // + 1 = 8.
    bare.player->time = 7.0f;
    Step();
    EXPECT_FLOAT_EQ(m->spawnHorizon, 7.0f + m->timeMoving);
    // The container scrolls at the note speed.
    EXPECT_NEAR(bare.container->transform()->localPosition().y, -m->boxSpeed * m->scrollTime, 1e-3f);

    m->PauseGame();
    // Read after the pause and compared a second later, so movement of either clock during the
    // pause would show.
    const float scrolled = m->scrollTime;
    const float clockAt = m->currentTimeMusic;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(m->scrollTime, scrolled);
    EXPECT_FLOAT_EQ(m->currentTimeMusic, clockAt);
    EXPECT_EQ(bare.player->pauses, 1);
}

TEST_F(MatchFlowTest, APauseDuringTheCountdownEndsItAndAResumeRunsTheWholeLeadInAgain) {
    m->timeMoving = 1.0f;
    OpenGates();
    // Halfway through the 2 s countdown. The 3 s pause below is longer than the second that
    // remains, so a countdown that kept running would reach PLAYING during it.
    StepSeconds(1.0);
    m->PauseGame();
    EXPECT_EQ(m->gameState, GameState::PAUSE);
    StepSeconds(3.0);
    EXPECT_EQ(m->gameState, GameState::PAUSE);
    EXPECT_EQ(bare.player->plays, 0);

    m->ResumeGame();
    EXPECT_EQ(m->gameState, GameState::PREPARING);
    const double toPlaying = SecondsUntil([&] { return m->gameState == GameState::PLAYING; });
    // The full 2 s again, not the 1 s that was left when the pause came.
    EXPECT_NEAR(toPlaying, 2.0, 2 * kFrame);
    EXPECT_NEAR(SecondsUntil([&] { return bare.player->plays > 0; }) + kFrame, 1.0, 2 * kFrame);
    StepSeconds(5.0);
    EXPECT_EQ(bare.player->plays, 1) << "one countdown only";
}

TEST_F(MatchFlowTest, AQuickPauseAndResumeLeaveOneCountdownAndOneMusicStart) {
    m->timeMoving = 1.0f;
    OpenGates();
    StepSeconds(0.5);
    m->PauseGame();
    // A single frame between pause and resume is the hard case: the old countdown still had 1.5 s
    // to wait and must not wake up beside the new one.
    Step();
    m->ResumeGame();
    const double toPlaying = SecondsUntil([&] { return m->gameState == GameState::PLAYING; });
    EXPECT_NEAR(toPlaying, 2.0, 2 * kFrame) << "the new countdown, not the one that was waiting";
    // Enough for a leftover countdown to end and start the music a second time, which the play
    // count would reveal.
    StepSeconds(4.0);
    EXPECT_EQ(bare.player->plays, 1);
}

TEST_F(MatchFlowTest, APauseDuringPlayResumesAfterThreeSecondsWithTheMusicAtOnce) {
    m->timeMoving = 1.0f;
    OpenGates();
    ASSERT_GT(SecondsUntil([&] { return bare.player->plays > 0; }), 0.0);
    // Pause and resume fall in the same frame, after the music has begun.
    m->PauseGame();
    m->ResumeGame();
    EXPECT_EQ(m->gameState, GameState::PREPARING);
    const double toPlaying = SecondsUntil([&] { return m->gameState == GameState::PLAYING; });
    // Nothing is taken off for timeMoving here, since the music has already started and no silent
    // scroll follows: 3 s instead of the fresh start's 2 s.
    EXPECT_NEAR(toPlaying, 3.0, 2 * kFrame);
    Step();
    // One play from the first start and one from the resume, a single frame after PLAYING returns.
    EXPECT_EQ(bare.player->plays, 2);
}

TEST_F(MatchFlowTest, ResumeActsOnlyFromPauseAndPauseOnlyWhilePreparingOrPlaying) {
    m->timeMoving = 1.0f;
    OpenGates();
    ASSERT_GT(SecondsUntil([&] { return bare.player->plays > 0; }), 0.0);
    // A resume behind a pause panel left open: no second countdown mid-song.
    m->ResumeGame();
    EXPECT_EQ(m->gameState, GameState::PLAYING);
    // Longer than the 3 s resume countdown, so a countdown wrongly begun by that resume would have
    // started the music again.
    StepSeconds(4.0);
    EXPECT_EQ(bare.player->plays, 1);

    // The states are set directly, without the events that lead to them, because the test is about
    // the guards of PauseGame and ResumeGame alone.
    for (GameState s : {GameState::GAME_OVER, GameState::PRE_GAME_OVER, GameState::PAUSE_TUTORIAL}) {
        m->gameState = s;
        m->PauseGame();
        EXPECT_EQ(m->gameState, s);
        m->ResumeGame();
        EXPECT_EQ(m->gameState, s);
    }
    EXPECT_EQ(bare.player->pauses, 0);
}

TEST_F(MatchFlowTest, TheAppGoingToTheBackgroundPausesOnlyAPlayingMatchAndResumesItThroughTheCountdown) {
    m->timeMoving = 1.0f;
    OpenGates();
    // During the countdown neither going to the background nor coming back changes the state, and
    // the countdown still reaches the music.
    engine::World::BroadcastApplicationPause(true);
    EXPECT_EQ(m->gameState, GameState::PREPARING);
    engine::World::BroadcastApplicationPause(false);
    ASSERT_GT(SecondsUntil([&] { return bare.player->plays > 0; }), 0.0);

    engine::World::BroadcastApplicationPause(true);
    EXPECT_EQ(m->gameState, GameState::PAUSE);
    engine::World::BroadcastApplicationPause(false);
    EXPECT_EQ(m->gameState, GameState::PREPARING);
    EXPECT_NEAR(SecondsUntil([&] { return m->gameState == GameState::PLAYING; }), 3.0, 2 * kFrame);

    // Outside the game screen nothing pauses.
    game::GameStatic::ins->currentScreen = game::ScreenKind::MAIN_MENU_SCREEN;
    engine::World::BroadcastApplicationPause(true);
    EXPECT_EQ(m->gameState, GameState::PLAYING);
}

TEST_F(MatchFlowTest, InTheTutorialPauseTouchesAreStillReadWhileNothingScrolls) {
    m->timeMoving = 1.0f;
    OpenGates();
    ASSERT_GT(SecondsUntil([&] { return bare.player->plays > 0; }), 0.0);
    m->PauseTutorial();
    EXPECT_EQ(m->gameState, GameState::PAUSE_TUTORIAL);
    // The cast holds because SetUp puts a CountingMatch on the root.
    auto* counting = static_cast<CountingMatch*>(m);
    const int before = counting->touchSteps;
    const float scrolled = m->scrollTime;
    Step(10);
    // One touch step for each of the ten frames, although the scroll time stands still.
    EXPECT_EQ(counting->touchSteps, before + 10);
    EXPECT_FLOAT_EQ(m->scrollTime, scrolled);
    m->ResumeTutorial();
    EXPECT_EQ(m->gameState, GameState::PLAYING);
    // Unlike ResumeGame, leaving the tutorial pause goes straight to PLAYING and starts the music
    // again without a countdown.
    EXPECT_EQ(bare.player->plays, 2);

    m->gameState = GameState::PAUSE;
    const int paused = counting->touchSteps;
    Step(5);
    EXPECT_EQ(counting->touchSteps, paused) << "no touches outside play and the tutorial pause";
}

}  // namespace
