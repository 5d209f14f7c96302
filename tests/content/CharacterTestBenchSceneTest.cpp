// The "CharacterTestBench" scene driven by a touch script's keys, as a person at the keyboard:
// its one character sings, misses and holds long notes on the lane of each arrow.

#include <gtest/gtest.h>

#include <string>

#include "chart/BPMTick.h"
#include "chart/Character.h"
#include "content/scenes/CharacterTestBenchScene.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "modes/chartest/TestCharacterController.h"
#include "tests/support/EngineTest.h"

namespace {

// The bench scene is loaded, its one singer is taken from the bench, and a touch script then
// presses keys at set frames while the test reads the animator's state between steps. A number key
// comes two frames before each arrow and settles what that arrow makes the singer do.
class CharacterTestBenchSceneTest : public testing_support::EngineTest {
protected:
    // Reads the animator without a null check, so a test must assert that the singer has one
    // first.
    static std::string State(const game::Character& c) {
        return std::string(c.animator->GetCurrentAnimatorStateInfo().name);
    }
};

TEST_F(CharacterTestBenchSceneTest, ScriptedKeysMakeItsOneCharacterSingMissAndHold) {
    engine::SceneManager::LoadScene(content::kCharacterTestBenchScene);
    Step(2);
    ASSERT_EQ(engine::FindObjectsOfType<game::Character>().size(), 1u);
    auto* bench = engine::FindObjectOfType<game::TestCharacterController>();
    ASSERT_NE(bench, nullptr);
    game::Character* singer = bench->character.get();
    ASSERT_TRUE(singer && singer->animator);
    EXPECT_EQ(State(*singer), "Idle");

    // Script frames are absolute, so they are counted from the current frame: at frame 100, "1"
    // falls on 102 and "right" on 104.
    const int at = engine::Time::frameCount;
    auto script = engine::TouchScript::Parse(R"([
        {"frame": )" + std::to_string(at + 2) + R"(, "key": "1"},
        {"frame": )" + std::to_string(at + 4) + R"(, "key": "right"},
        {"frame": )" + std::to_string(at + 40) + R"(, "key": "2"},
        {"frame": )" + std::to_string(at + 42) + R"(, "key": "left"},
        {"frame": )" + std::to_string(at + 80) + R"(, "key": "0"},
        {"frame": )" + std::to_string(at + 82) + R"(, "key": "up", "phase": "down"}])");
    ASSERT_TRUE(script);
    engine::Input::AddSource(script);
    // Eight frames pass both keys of the first pair, and the next key is not due until 40.
    Step(8);
    EXPECT_EQ(State(*singer), "Sing3");
    EXPECT_NE(bench->GetComponent<game::BPMTick>(), nullptr);
    Step(40);
    EXPECT_EQ(State(*singer), "MissNote0");
    // The steps now add up to 88, past the arrow at 82. Its phase is "down" and no release
    // follows, so the note stays held.
    Step(40);
    EXPECT_EQ(State(*singer), "SingLongStart2") << "held while the key is down";
    EXPECT_FALSE(logs->Contains(engine::LogLevel::Error, ""));
}

}  // namespace
