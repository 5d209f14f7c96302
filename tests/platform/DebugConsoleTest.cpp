// The debug console's table: lines it takes run their command with the whole integer given; every
// other line is refused with one warning and runs nothing. Scripted lines reach it through the
// input's poll, as a touch script's "console" events do in headless runs.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/input/TouchScript.h"
#include "platform/DebugConsole.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::DebugConsole;

class DebugConsoleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DebugConsole::Clear();
        DebugConsole::Register("kc", "Khong chet", [this](int v) { lastInt = v; });
        DebugConsole::Register("sc", "Swap Character", [this] { ++plainRuns; });
    }
    void TearDown() override {
        DebugConsole::Clear();
        EngineTest::TearDown();
    }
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
    EXPECT_FALSE(lastInt);
}

TEST_F(DebugConsoleTest, AScriptedConsoleLineRunsOnItsFrame) {
    auto script = engine::TouchScript::Parse(R"([{"frame": 3, "console": "kc 5"}, {"frame": 4, "console": "kc abc"}])");
    ASSERT_EQ(script->size(), 2u);
    engine::Input::AddSource(script);
    while (engine::Time::frameCount < 2) Step();
    EXPECT_FALSE(lastInt);
    Step(3);
    EXPECT_EQ(lastInt, 5);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "'kc abc' refused"));
    engine::Input::RemoveSource(script);
}

}  // namespace
