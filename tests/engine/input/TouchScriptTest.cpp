// Touch scripts drive input phases frame by frame.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Input.h"
#include "engine/input/TouchScript.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Feeds JSON scripts to the input system as a source and checks what Input then reports on each
// stepped frame. A script is parsed, added with Input::AddSource and played by Step, after which
// touches, keys and typed text are read for the current frame. Histories are gathered as lists or
// strings with one entry per frame, so a single comparison checks both what was read and when.
// Scripts with faults are checked through the log and the number of events that remain.
class TouchScriptTest : public testing_support::EngineTest {
protected:
    // Called before the first Step, so that the first entry of a recorded run lines up with script
    // frame 1.
    void Use(const char* json) { Input::AddSource(TouchScript::Parse(json)); }
    // Phase of a finger this frame, or "-" when it is not down.
    std::string PhaseOf(int finger) {
        // The search goes by fingerId, not by index: a script may name finger 2 while it is the
        // only touch down.
        for (const Touch& t : Input::touches())
            if (t.fingerId == finger) {
                switch (t.phase) {
                    case TouchPhase::Began: return "Began";
                    case TouchPhase::Moved: return "Moved";
                    case TouchPhase::Stationary: return "Stationary";
                    case TouchPhase::Ended: return "Ended";
                    case TouchPhase::Canceled: return "Canceled";
                }
            }
        return "-";
    }
    // Each frame is stepped before it is read, so entry i holds script frame i + 1 when the run
    // starts from the beginning.
    std::vector<std::string> Run(int finger, int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(PhaseOf(finger));
        }
        return out;
    }
};

TEST_F(TouchScriptTest, PhasesFollowTheScriptFrameByFrame) {
    Use(R"([{"frame": 2, "finger": 0, "phase": "down", "x": 100, "y": 200},
            {"frame": 4, "finger": 0, "phase": "move", "x": 120, "y": 200},
            {"frame": 6, "finger": 0, "phase": "up"}])");
    // Frames 3 and 5 have no event, so the finger reads Stationary there. Ended lasts for frame 6
    // alone, and by frame 7 the touch is gone.
    EXPECT_EQ(Run(0, 7), (std::vector<std::string>{"-", "Began", "Stationary", "Moved", "Stationary", "Ended", "-"}));
}

TEST_F(TouchScriptTest, ATapWithinOneFrameStillBeginsAndEnds) {
    Use(R"({"events": [{"frame": 2, "finger": 1, "phase": "down", "x": 5, "y": 5},
                       {"frame": 2, "finger": 1, "phase": "up"}]})");
    // Both events name frame 2, yet the release shows on frame 3. Otherwise the game would never
    // see the touch begin.
    EXPECT_EQ(Run(1, 4), (std::vector<std::string>{"-", "Began", "Ended", "-"}));
}

TEST_F(TouchScriptTest, TimedEventsAndPositionsCarriedToLaterEvents) {
    // At 60 frames a second the frame k runs at time k / 60.
    Use(R"([{"time": 0.05, "finger": 2, "phase": "down", "x": 300, "y": 400},
            {"time": 0.1, "finger": 2, "phase": "up"}])");
    // 0.05 s is frame 3 and 0.1 s is frame 6, hence entries 2 and 5. The release gives no x or y
    // and is still accepted.
    EXPECT_EQ(Run(2, 7), (std::vector<std::string>{"-", "-", "Began", "Stationary", "Stationary", "Ended", "-"}));
}

TEST_F(TouchScriptTest, TheReleaseKeepsTheLastPosition) {
    Use(R"([{"frame": 1, "phase": "down", "x": 10, "y": 20},
            {"frame": 2, "phase": "move", "x": 30, "y": 40},
            {"frame": 3, "phase": "up"}])");
    // Stops exactly on the release frame, since one step later the touch is no longer listed. The
    // expected (30, 40) comes from the move on frame 2.
    Step(3);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));
}

TEST_F(TouchScriptTest, BrokenScriptsAndEventsAreLoggedAndSkipped) {
    // Broken JSON still yields a script object, with no events, so callers can use the result
    // without a null check. The second argument is the name shown in the log.
    EXPECT_EQ(TouchScript::Parse("[{", "bad.json")->size(), 0u);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "bad.json is not valid JSON"));
    // The first three events have one fault each: an unknown phase, no time, and a down without a
    // position. Messages number events from 1, and a bad event does not stop the good fourth one
    // from loading.
    auto s = TouchScript::Parse(R"([{"frame": 1, "phase": "tap", "x": 1, "y": 1},
                                    {"phase": "down", "x": 1, "y": 1},
                                    {"frame": 1, "phase": "down"},
                                    {"frame": 1, "phase": "down", "x": 1, "y": 1}])");
    EXPECT_EQ(s->size(), 1u);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "event 1: unknown phase 'tap'"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "event 2: needs a \"frame\" or a \"time\""));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "event 3: a finger goes down"));
    testing_support::TempFolder folder;
    EXPECT_EQ(TouchScript::Load(folder.path() / "missing.json")->size(), 0u);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "could not be read"));
}

// What the keys read frame by frame: "D" pressed this frame, "d" held, "u" let go, "-" none.
TEST_F(TouchScriptTest, KeyEventsHoldPressAndReleaseKeysFrameByFrame) {
    struct Case {
        const char* name;
        const char* script;
        KeyCode key;
        const char* frames;
    };
    // Each frames string has five characters, one per step of the loop below. In the timed row,
    // 0.07 s lies between frame 4 (0.0667 s) and frame 5 (0.0833 s), so the release waits for
    // frame 5 and frame 4 still reads d.
    const Case cases[] = {
        {"a held key", R"([{"frame": 2, "key": "d", "phase": "down"}, {"frame": 4, "key": "d", "phase": "up"}])",
         KeyCode::D, "-Ddu-"},
        {"a press without a phase lets go on the next frame", R"([{"frame": 2, "key": "escape"}])", KeyCode::Escape,
         "-Du--"},
        {"an arrow by time", R"([{"time": 0.05, "key": "left", "phase": "down"}, {"time": 0.07, "key": "left", "phase": "up"}])",
         KeyCode::Left, "--Ddu"},
        {"enter names the return key", R"([{"frame": 1, "key": "enter"}])", KeyCode::Return, "Du---"},
        {"a key of another name leaves this one alone", R"([{"frame": 1, "key": "f", "phase": "down"}])", KeyCode::D,
         "-----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row counts its frames from 1 and expects no key left over from the row before.
        Restart();
        Use(c.script);
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            Step();
            // GetKeyDown is asked before GetKey, so a key that answers true to both on its first
            // frame is written as D.
            seen += Input::GetKeyDown(c.key) ? 'D' : Input::GetKey(c.key) ? 'd' : Input::GetKeyUp(c.key) ? 'u' : '-';
        }
        EXPECT_EQ(seen, c.frames);
    }
}

TEST_F(TouchScriptTest, TextIsTypedOnItsFrameAndKeysAndTouchesMix) {
    auto script = TouchScript::Parse(R"([{"frame": 2, "text": "night"},
                                         {"frame": 2, "key": "j", "phase": "down"},
                                         {"frame": 2, "finger": 0, "phase": "down", "x": 5, "y": 5},
                                         {"frame": 3, "finger": 0, "phase": "up"}])");
    EXPECT_EQ(script->size(), 4u);
    // The script stays in a variable instead of going through Use, because finished() is asked of
    // it at the end.
    Input::AddSource(script);
    Step();
    EXPECT_EQ(Input::inputString(), "");
    Step();
    EXPECT_EQ(Input::inputString(), "night");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
    EXPECT_EQ(PhaseOf(0), "Began");
    Step();
    // Text lasts for its own frame only, while J, which has no up event, stays held.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_TRUE(Input::GetKey(KeyCode::J));
    EXPECT_EQ(PhaseOf(0), "Ended");
    // Finished means that no events are left to play, even though J is still down.
    EXPECT_TRUE(script->finished());
}

TEST_F(TouchScriptTest, UnknownKeysAndKeyPhasesAreLoggedAndSkipped) {
    auto s = TouchScript::Parse(R"([{"frame": 1, "key": "hyper", "phase": "down"},
                                    {"frame": 1, "key": "d", "phase": "move"},
                                    {"key": "d", "phase": "down"},
                                    {"frame": 1, "key": "d", "phase": "down"}])");
    // The "move" phase is valid for a finger but not for a key, so only the last event is kept.
    EXPECT_EQ(s->size(), 1u);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "event 1: unknown key 'hyper'"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "event 2: unknown key phase 'move'"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "event 3: needs a \"frame\" or a \"time\""));
    // Names must survive the trip to a key code and back. "enter" is not listed because it shares
    // the return key, for which KeyName can give just one name.
    for (const char* name : {"escape", "space", "return", "left", "right", "up", "down", "d", "f", "j", "k"})
        EXPECT_EQ(TouchScript::KeyName(TouchScript::KeyNamed(name)), std::string(name));
}

}  // namespace
