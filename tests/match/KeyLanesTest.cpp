// The keyboard's fingers on the lanes, frame by frame: the phases a key's touch takes, the finger
// ids, and the lanes two keys share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/GameObject.h"
#include "match/KeyLanes.h"
#include "platform/DebugConsoleEntry.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using game::KeyLanes;

// Feeds key events to the engine's input and spells the touches that the lanes make of them as
// short strings, one per frame. Frames count from 1; in each, Run pushes that frame's events,
// steps the engine and merges once. A fresh KeyLanes serves each Run, but the engine lives on
// between runs, so the table of cases restarts it every time. The console test keeps it running
// instead, with an entry that takes the keys first.
struct KeyEvent {
    int frame;
    KeyCode key;
    bool down;
};

class KeyLanesTest : public testing_support::EngineTest {
protected:
    // Each frame's key touches as "lane:phase" words ("0B 0S 0E": began, stationary, ended), with a
    // '*' when the finger id differs from the one before on that lane.
    std::vector<std::string> Run(const std::vector<KeyEvent>& events, int frames) {
        KeyLanes lanes;
        const std::array<engine::Vector2, KeyLanes::kLanes> at = {{{90, 300}, {270, 300}, {450, 300}, {630, 300}}};
        std::array<int, KeyLanes::kLanes> lastFinger{-1, -1, -1, -1};
        std::vector<std::string> out;
        for (int frame = 1; frame <= frames; ++frame) {
            // Events of one frame are pushed in list order, which is what tells a quick tap from a
            // release followed by a new press.
            for (const KeyEvent& e : events)
                if (e.frame == frame) {
                    engine::RawInputEvent r;
                    r.kind = e.down ? engine::RawInputEvent::Kind::KeyDown : engine::RawInputEvent::Kind::KeyUp;
                    r.key = e.key;
                    engine::Input::Push(r);
                }
            Step();
            std::string words;
            for (const engine::Touch& t : lanes.Merge({}, at)) {
                // Each lane owns two neighbouring finger ids, so halving the offset gives the
                // lane: offsets 6 and 7 are both lane 3.
                const int lane = (t.fingerId - KeyLanes::kFirstFinger) / 2;
                EXPECT_EQ(t.position, at[static_cast<size_t>(lane)]);
                const char phase = t.phase == TouchPhase::Began ? 'B' : t.phase == TouchPhase::Ended ? 'E' : 'S';
                if (!words.empty()) words += ' ';
                words += std::to_string(lane) + phase;
                // The last id is kept after its finger ends, so a later press is compared with it
                // too; -1 marks a lane that has had no finger yet.
                if (lastFinger[static_cast<size_t>(lane)] >= 0 && lastFinger[static_cast<size_t>(lane)] != t.fingerId)
                    words += '*';
                lastFinger[static_cast<size_t>(lane)] = t.fingerId;
            }
            out.push_back(words.empty() ? "-" : words);
        }
        return out;
    }
};

TEST_F(KeyLanesTest, KeysBecomeFingersOnTheirLanes) {
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
        std::vector<std::string> frames;
    };
    // A tap within one frame still spans two, its end held back to the next. Letting go and
    // pressing again ends one finger and begins another in the same frame, so the two need
    // different ids.
    const Case cases[] = {
        {"a held key", {{1, KeyCode::D, true}, {3, KeyCode::D, false}}, {"0B", "0S", "0E", "-"}},
        {"an arrow plays its lane", {{1, KeyCode::Right, true}, {2, KeyCode::Right, false}}, {"3B", "3E", "-", "-"}},
        {"pressed and let go within a frame", {{1, KeyCode::J, true}, {1, KeyCode::J, false}}, {"2B", "2E", "-", "-"}},
        {"let go and pressed again within a frame: a new finger",
         {{1, KeyCode::F, true}, {2, KeyCode::F, false}, {2, KeyCode::F, true}, {3, KeyCode::F, false}},
         {"1B", "1E 1B*", "1E", "-"}},
        {"two keys of one lane are one finger until the last lets go",
         {{1, KeyCode::K, true}, {2, KeyCode::Right, true}, {3, KeyCode::K, false}, {4, KeyCode::Right, false}},
         {"3B", "3S", "3S", "3E"}},
        {"a chord", {{1, KeyCode::D, true}, {1, KeyCode::K, true}, {2, KeyCode::D, false}, {2, KeyCode::K, false}},
         {"0B 3B", "0E 3E", "-", "-"}},
        {"keys of no lane are no finger", {{1, KeyCode::Escape, true}, {2, KeyCode::Escape, false}}, {"-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The expected list also sets how many frames run, so a closing "-" proves that no touch
        // lingers.
        EXPECT_EQ(Run(c.events, static_cast<int>(c.frames.size())), c.frames);
    }
}

// Lane keys typed into the window's console entry are the entry's: no lane is pressed until the
// frame after it closes, whether Return or Escape closes it.
TEST_F(KeyLanesTest, KeysTypedIntoTheConsoleEntryPressNoLane) {
    // One entry serves both passes, so the second also shows that it opens again after Return
    // closed it.
    engine::GameObject::Create("Debug")->AddComponent<platform::DebugConsoleEntry>();
    for (KeyCode close : {KeyCode::Return, KeyCode::Escape}) {
        SCOPED_TRACE(close == KeyCode::Return ? "Return" : "Escape");
        // D goes down and up while the entry is open. K is still held when the entry closes in
        // frame 4 and must not turn into a touch then; F, pressed in frame 6, is the first key to
        // reach a lane.
        const std::vector<KeyEvent> events = {
            {1, KeyCode::BackQuote, true}, {1, KeyCode::BackQuote, false}, {2, KeyCode::D, true},
            {3, KeyCode::D, false},        {3, KeyCode::K, true},          {4, close, true},
            {5, KeyCode::K, false},        {5, close, false},              {6, KeyCode::F, true},
            {7, KeyCode::F, false}};
        EXPECT_EQ(Run(events, 8), (std::vector<std::string>{"-", "-", "-", "-", "-", "1B", "1E", "-"}));
    }
}

}  // namespace
