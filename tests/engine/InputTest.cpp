// Touch phases built from raw pointer events.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Pushes raw pointer events into Input and checks the touches that the following frames report.
// Pushed events take effect when Step runs a frame, so the tests push first, step, and then read
// phases by finger id. They cover a finger's normal course, taps shorter than a frame, and the cap
// on fingers down at once.
class InputTest : public testing_support::EngineTest {
protected:
    void Push(RawInputEvent::Kind kind, int id, float x, float y) {
        RawInputEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = {x, y};
        Input::Push(e);
    }
    // A missing finger fails the test without stopping it; Canceled is returned because no test
    // here expects that phase.
    TouchPhase PhaseOf(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return t.phase;
        ADD_FAILURE() << "no touch " << id;
        return TouchPhase::Canceled;
    }
};

TEST_F(InputTest, PhasesFollowTheFinger) {
    using K = RawInputEvent::Kind;
    Push(K::PointerDown, 3, 10, 20);
    Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0) == false) << "finger 3 is not the mouse";
    Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    Push(K::PointerMove, 3, 15, 20);
    Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    // The finger went from x 10 to 15 since the last frame, hence 5.
    EXPECT_FLOAT_EQ(Input::touches()[0].deltaPosition.x, 5.0f);
    Push(K::PointerUp, 3, 15, 20);
    Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0) << "Ended lasts exactly one frame";
}

TEST_F(InputTest, ATapShorterThanAFrameStillBeginsAndEnds) {
    using K = RawInputEvent::Kind;
    Push(K::PointerDown, 0, 1, 1);
    Push(K::PointerUp, 0, 1, 1);
    Step();
    // Both events were waiting, yet this frame shows only the press; the lift is kept for the
    // next, so code that looks once a frame sees both.
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoQuickTapsOfOneFingerAreBothSeen) {
    using K = RawInputEvent::Kind;
    for (int i = 0; i < 2; ++i) {
        Push(K::PointerDown, 0, 1, 1);
        Push(K::PointerUp, 0, 1, 1);
    }
    int began = 0, ended = 0;
    // Two taps with one frame for Began and one for Ended need at least four frames; six leave
    // some slack.
    for (int f = 0; f < 6; ++f) {
        Step();
        for (const Touch& t : Input::touches()) {
            // Each comparison adds 0 or 1, so a phase reported for two frames would be counted
            // twice.
            began += t.phase == TouchPhase::Began;
            ended += t.phase == TouchPhase::Ended;
        }
    }
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
}

TEST_F(InputTest, FingersBeyondTheCapAreIgnoredForTheirWholePressWithOneWarning) {
    using K = RawInputEvent::Kind;
    constexpr int kFlood = 100000;  // a script of this many fingers once stalled the frame loop
    for (int id = 0; id < kFlood; ++id) Push(K::PointerDown, id, float(id % 720), 100);
    Step();
    ASSERT_EQ(Input::touchCount(), Input::kMaxTouches);
    EXPECT_EQ(Input::touches().back().fingerId, Input::kMaxTouches - 1) << "the first fingers down are the ones kept";
    EXPECT_EQ(logs->CountContaining("fingers are down at once"), 1);
    // An ignored finger's moves and lift are ignored too; lifting a kept one makes room again.
    Push(K::PointerMove, kFlood - 1, 5, 5);
    Push(K::PointerUp, kFlood - 1, 5, 5);
    Push(K::PointerUp, 0, 0, 100);
    Step();
    // Still at the cap, because the lifted finger 0 stays listed for its Ended frame. Its place is
    // free after the next Step.
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    Step();
    Push(K::PointerDown, kFlood + 1, 1, 1);
    // The finger pushed just before takes the one free place, so these eight go over the cap
    // again.
    for (int id = kFlood + 2; id < kFlood + 10; ++id) Push(K::PointerDown, id, 1, 1);
    Step();
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
    EXPECT_EQ(PhaseOf(kFlood + 1), TouchPhase::Began);
    EXPECT_EQ(logs->CountContaining("fingers are down at once"), 1) << "one warning for the run";
}

}  // namespace
