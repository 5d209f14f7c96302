// Routines: synchronous start, waits in game and real time, children, stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Runs coroutines on a component and reads their progress from the log it keeps. Each routine
// writes an entry before or after a co_await, so the entries show how far it got and in which
// order. The fixture makes a new active host for each test; a test hands a routine to
// StartCoroutine, steps frames or seconds, and compares the log or asks the Coroutine handle
// whether it still runs.
class Host : public ComponentOf<Host> {
public:
    std::vector<std::string> log;
    Routine Waits(float seconds) {
        log.push_back("start");
        co_await Wait(seconds);
        log.push_back("waited");
    }
    Routine RealWait(float seconds) {
        co_await WaitRealtime(seconds);
        log.push_back("real");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await NextFrame();
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("frame" + std::to_string(Time::frameCount));
            co_await NextFrame();
        }
    }
    // The shared pointer is taken by value, so the suspended coroutine holds its own share of the
    // operation.
    Routine AwaitOp(std::shared_ptr<AsyncOperation> op) {
        co_await Await(op);
        log.push_back("op-done");
    }
    // Waits a frame first, so the exception comes out while the engine resumes the routine and not
    // inside StartCoroutine.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenWaitsGameTime) {
    host->StartCoroutine(host->Waits(0.5f));
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));
    StepSeconds(0.45);
    EXPECT_EQ(host->log.size(), 1u);
    // 0.45 s was short of the 0.5 s wait; this brings the total to 0.55 s.
    StepSeconds(0.1);
    EXPECT_EQ(host->log.back(), "waited");
}

TEST_F(RoutineTest, GameTimeWaitsHoldAtTimeScaleZeroAndStretchInSlowMotion) {
    Time::timeScale = 0.0f;
    host->StartCoroutine(host->Waits(0.1f));
    host->StartCoroutine(host->RealWait(0.1f));
    // 60 frames are about one second of real time but no game time, so only the realtime wait
    // ends.
    Step(60);
    EXPECT_EQ(host->log, (std::vector<std::string>{"start", "real"}));

    Time::timeScale = 0.5f;
    Step(11);  // 11 frames of 1/60 s at half speed: 0.0917 s of game time
    EXPECT_EQ(host->log.back(), "real");
    // 13 frames at half speed make 0.108 s of game time, past the 0.1 s wait.
    Step(2);
    EXPECT_EQ(host->log.back(), "waited");
}

TEST_F(RoutineTest, AChildRunsToItsEndBeforeTheParentGoesOn) {
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "child-start"}));
    Step();
    // One step is enough for both ends: the parent goes on in the same frame in which its child
    // finishes.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    Step();
    host->StartCoroutine(host->Frames(3));
    // frame1 is logged inside StartCoroutine, the first two steps log frame2 and frame3, and the
    // third only lets the loop end.
    Step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
}

TEST_F(RoutineTest, StoppingEndsTheRoutineAndTheChildItAwaits) {
    Coroutine c = host->StartCoroutine(host->Parent());
    EXPECT_TRUE(c.IsRunning());
    // Takes effect at once, before any step. The child was one frame from its end, so a child left
    // running would log child-end below.
    host->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    Step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "child-start"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostStopsItsRoutines) {
    host->StartCoroutine(host->Waits(0.1f));
    host->gameObject()->SetActive(false);
    Step(20);
    host->gameObject()->SetActive(true);
    // 20 frames are 0.33 s, well past the 0.1 s wait: deactivation ends the routine for good and
    // does not merely pause it.
    Step(20);
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));

    auto* other = GameObject::Create("other")->AddComponent<Host>();
    Coroutine c = other->StartCoroutine(other->Waits(0.1f));
    Destroy(other->gameObject());
    // Destroy acts at the end of the frame, so the routine is checked after a step. The handle can
    // still be asked once its host is gone.
    Step();
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, AnInactiveHostCannotStartARoutine) {
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(host->Waits(0.1f));
    EXPECT_FALSE(c.IsRunning());
    // Not even "start" is logged: calling Waits only creates the routine, and its body runs once
    // StartCoroutine accepts it.
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, AwaitsAnAsyncOperationAndSurvivesAnError) {
    auto op = std::make_shared<AsyncOperation>();
    host->StartCoroutine(host->AwaitOp(op));
    Step(3);
    EXPECT_TRUE(host->log.empty());
    op->Complete();
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"op-done"}));

    Coroutine c = host->StartCoroutine(host->Throws());
    // The exception must not escape from Step; it is logged and ends its routine.
    Step(2);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "boom"));
}

}  // namespace
