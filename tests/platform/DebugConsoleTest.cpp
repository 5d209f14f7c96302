// The debug console's table: lines it takes run their command with the whole integer given; every
// other line is refused with one warning and runs nothing. Scripted lines reach it through the
// input's poll, as a touch script's "console" events do in headless runs; in the window the
// one-line entry takes them and keeps its keys from the game.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/sdl/SdlInput.h"
#include "platform/DebugConsole.h"
#include "platform/DebugConsoleEntry.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::DebugConsole;

class DebugConsoleTest : public testing_support::EngineTest {
protected:
    // The table is emptied first, so the two commands registered here are its whole content, which
    // the size check in the replacement test counts on. One command takes an integer and the other
    // takes no argument.
    void SetUp() override {
        EngineTest::SetUp();
        DebugConsole::Clear();
        DebugConsole::Register("kc", "Khong chet", [this](int v) { lastInt = v; });
        DebugConsole::Register("sc", "Swap Character", [this] { ++plainRuns; });
    }
    // Both commands capture this, so they have to leave the static table before the fixture is
    // destroyed.
    void TearDown() override {
        DebugConsole::Clear();
        EngineTest::TearDown();
    }
    // Empty means the command did not run, which keeps "kc 0" apart from a refused line.
    std::optional<int> lastInt;
    int plainRuns = 0;
};

TEST_F(DebugConsoleTest, TakesOnlyWholeIntegersAndTheRightNumberOfArguments) {
    struct Case {
        const char* line;
        bool taken;
        std::optional<int> value;  // what "kc" got
        int plainRuns;
    };
    // Spaces around and between the words are ignored, and a sign is part of the number.
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, and is refused
    // rather than cut down. A wrong argument count is refused in both directions, "kc" with none
    // and "sc 1" with one, and an empty line is refused like an unknown command.
    const Case cases[] = {
        {"kc 0", true, 0, 0},         {"kc -1", true, -1, 0},      {"  kc   7 ", true, 7, 0},
        {"kc +3", true, 3, 0},        {"kc abc", false, {}, 0},    {"kc 3x", false, {}, 0},
        {"kc 1.5", false, {}, 0},     {"kc", false, {}, 0},        {"kc 1 2", false, {}, 0},
        {"kc 99999999999", false, {}, 0}, {"sc", true, {}, 1},     {"sc 1", false, {}, 0},
        {"zz 1", false, {}, 0},       {"", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        lastInt.reset();
        plainRuns = 0;
        // The log keeps growing through the loop, so each row compares the count before and after
        // its own line.
        const int warnings = logs->Count(engine::LogLevel::Warning);
        EXPECT_EQ(DebugConsole::Execute(c.line), c.taken);
        EXPECT_EQ(lastInt, c.value);
        EXPECT_EQ(plainRuns, c.plainRuns);
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning) - warnings, c.taken ? 0 : 1);
    }
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Console: 'kc abc' refused: 'abc' is not a whole number"));
}

TEST_F(DebugConsoleTest, ARegisteredNameIsReplacedNotListedTwice) {
    int replaced = 0;
    DebugConsole::Register("kc", "Khong chet", [&replaced](int v) { replaced = v; });
    ASSERT_EQ(DebugConsole::commands().size(), 2u);
    EXPECT_TRUE(DebugConsole::Execute("kc 4"));
    EXPECT_EQ(replaced, 4);
    // The fixture's own handler must be gone as well; if both ran, lastInt would hold 4.
    EXPECT_FALSE(lastInt);
}

TEST_F(DebugConsoleTest, AScriptedConsoleLineRunsOnItsFrame) {
    auto script = engine::TouchScript::Parse(R"([{"frame": 3, "console": "kc 5"}, {"frame": 4, "console": "kc abc"}])");
    ASSERT_EQ(script->size(), 2u);
    engine::Input::AddSource(script);
    while (engine::Time::frameCount < 2) Step();
    // Frame 2 is reached and the first line is due on frame 3, so nothing may have run yet.
    EXPECT_FALSE(lastInt);
    // Three more frames take in both scripted lines. The refused "kc abc" on frame 4 must leave
    // the 5 from frame 3 in place.
    Step(3);
    EXPECT_EQ(lastInt, 5);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "'kc abc' refused"));
    engine::Input::RemoveSource(script);
}

// Reads the game's keys every frame, as the pause key and the lanes do.
class KeyProbe : public engine::ComponentOf<KeyProbe> {
public:
    // Never cleared, so an empty list at the end vouches for every frame since the probe was
    // created.
    std::vector<engine::KeyCode> seen;
    void Update() override {
        for (engine::KeyCode k : {engine::KeyCode::K, engine::KeyCode::Escape, engine::KeyCode::Return})
            if (engine::Input::GetKeyDown(k)) seen.push_back(k);
    }
};

TEST_F(DebugConsoleTest, TheEntryTakesTheTypedLineAndTheGameSeesNoneOfItsKeys) {
    using engine::KeyCode;
    using K = engine::RawInputEvent::Kind;
    auto tap = [](KeyCode k) {  // down and up within the frame
        engine::RawInputEvent e;
        e.key = k;
        e.kind = K::KeyDown;
        engine::Input::Push(e);
        e.kind = K::KeyUp;
        engine::Input::Push(e);
    };
    // A key press and the character it types are separate events, which is why the test pushes
    // both for a typed letter.
    auto type = [](const char* text) {
        engine::RawInputEvent e;
        e.kind = K::Text;
        e.text = text;
        engine::Input::Push(e);
    };
    // One probe updates before the entry and one after, so the frame's order does not matter.
    auto* before = engine::GameObject::Create("Before")->AddComponent<KeyProbe>();
    auto* entry = engine::GameObject::Create("Debug")->AddComponent<platform::DebugConsoleEntry>();
    auto* after = engine::GameObject::Create("After")->AddComponent<KeyProbe>();
    tap(KeyCode::BackQuote);
    // The key that opens the entry also types its own character, and this must not land in the
    // line. The check after Backspace shows it: one "k" is typed and one character deleted, so a
    // stray backquote would still be there.
    type("`");
    Step();
    ASSERT_TRUE(entry->isOpen());
    EXPECT_TRUE(engine::SdlInput::WantsTextInput()) << "the window must deliver typed text to the entry";
    tap(KeyCode::K);
    type("k");
    Step();
    tap(KeyCode::Backspace);
    Step();
    EXPECT_EQ(entry->line(), "");
    type("kc 7");
    tap(KeyCode::Escape);  // closes without running
    Step();
    EXPECT_FALSE(entry->isOpen());
    EXPECT_FALSE(lastInt);
    tap(KeyCode::BackQuote);
    Step();
    // The "kc 7" given up with Escape must not come back on reopening; joined to this text it
    // would make "kc 7kc 5", which is no valid line.
    type("kc 5");
    tap(KeyCode::Return);
    Step();
    EXPECT_FALSE(entry->isOpen());
    EXPECT_EQ(lastInt, 5);
    EXPECT_FALSE(engine::SdlInput::WantsTextInput());
    // This includes Escape and Return, the keys that closed the entry: even in the frame of
    // closing, neither probe may see them.
    EXPECT_TRUE(before->seen.empty());
    EXPECT_TRUE(after->seen.empty());
    tap(KeyCode::K);
    Step();
    EXPECT_EQ(before->seen, std::vector<KeyCode>{KeyCode::K}) << "keys reach the game again once it is closed";
    EXPECT_EQ(after->seen, std::vector<KeyCode>{KeyCode::K});
}

TEST_F(DebugConsoleTest, AnEntryDestroyedWhileOpenGivesTheKeysBack) {
    engine::RawInputEvent e;
    e.kind = engine::RawInputEvent::Kind::KeyDown;
    e.key = engine::KeyCode::BackQuote;
    engine::Input::Push(e);
    auto* debug = engine::GameObject::Create("Debug");
    debug->AddComponent<platform::DebugConsoleEntry>();
    Step();
    // A precondition: if the entry had not opened, the check at the end would pass without proving
    // anything.
    ASSERT_TRUE(engine::Input::textEntryOpen());
    engine::World::Destroy(debug, 0);
    Step(2);
    // The flag lives in Input and outlasts the component, so an entry destroyed while open has to
    // reset it on its way out.
    EXPECT_FALSE(engine::Input::textEntryOpen());
}

}  // namespace
