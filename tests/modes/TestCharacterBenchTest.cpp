// The keyboard bench over a character that records what it is told: the digit keys choose what
// the arrows do (sing, miss, or a long note held while the key is down), each arrow is its lane,
// and the beat clock comes with the first lane played, not before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/BPMTick.h"
#include "chart/Character.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "modes/chartest/TestCharacterController.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::KeyCode;
using game::TestCharacterController;

// Overrides the calls a bench can make on its character and appends each one as a word with its
// lane, so a single vector comparison covers kind, lane and order: Sing(0) leaves "sing0".
class RecordingCharacter : public engine::ComponentOf<RecordingCharacter, game::Character> {
public:
    std::vector<std::string> calls;
    // Counted apart from `calls`, so idle beats do not disturb the exact comparisons of what was
    // sung.
    int ticks = 0;
    void Sing(int lane) override { calls.push_back("sing" + std::to_string(lane)); }
    void MissNote(int lane) override { calls.push_back("miss" + std::to_string(lane)); }
    void SingLongStart(int lane) override { calls.push_back("long" + std::to_string(lane)); }
    void SingLongEnd(int lane) override { calls.push_back("end" + std::to_string(lane)); }
    void Tick(int) override { ++ticks; }
};

class TestCharacterBenchTest : public testing_support::EngineTest {
protected:
    // Nothing here hands the singer to the bench. The bench looks for a character by itself, so
    // the singer is created first and one frame is run before a test begins.
    void SetUp() override {
        EngineTest::SetUp();
        singer = engine::GameObject::Create("Singer")->AddComponent<RecordingCharacter>();
        bench = engine::GameObject::Create("Bench")->AddComponent<TestCharacterController>();
        Step();
    }
    // A key goes down in one frame and up in the next, through the engine's input.
    void Press(KeyCode key) {
        // The Step after each event puts down and up in different frames. In long-note mode one
        // Press therefore yields both a start and an end, as in {"long2", "end2"}.
        for (auto kind : {engine::RawInputEvent::Kind::KeyDown, engine::RawInputEvent::Kind::KeyUp}) {
            engine::RawInputEvent e;
            e.kind = kind;
            e.key = key;
            engine::Input::Push(e);
            Step();
        }
    }

    RecordingCharacter* singer = nullptr;
    TestCharacterController* bench = nullptr;
};

TEST_F(TestCharacterBenchTest, TheDigitKeysChooseWhatAnArrowDoesAndEachArrowIsItsLane) {
    ASSERT_EQ(bench->character.get(), singer);
    struct Row {
        KeyCode mode;
        KeyCode arrow;
        std::vector<std::string> calls;
    };
    // The arrows map to lanes as Left 0, Down 1, Up 2, Right 3. The modes come in mixed order, so
    // the last row also shows that 0 brings long notes back after 1.
    const Row rows[] = {
        {KeyCode::Alpha1, KeyCode::Left, {"sing0"}},  // sings once, no long-note end
        {KeyCode::Alpha2, KeyCode::Down, {"miss1"}},
        {KeyCode::Alpha0, KeyCode::Up, {"long2", "end2"}},
        {KeyCode::Alpha1, KeyCode::Right, {"sing3"}},
        {KeyCode::Alpha0, KeyCode::Right, {"long3", "end3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.arrow));
        // Cleared before the digit is pressed, so a mode key that made the character act would
        // show as an extra call.
        singer->calls.clear();
        Press(row.mode);
        Press(row.arrow);
        EXPECT_EQ(singer->calls, row.calls);
    }
}

TEST_F(TestCharacterBenchTest, ALongNoteIsHeldWhileItsKeyIsDownAndAFreshBenchHoldsLongNotes) {
    // Neither flag set is the long-note mode, which is where a new bench starts without any digit
    // key.
    EXPECT_FALSE(bench->singMode || bench->missMode);
    bench->PlayTestLane(1);
    // Ten frames with the lane held add nothing: a held note neither repeats nor ends by itself.
    Step(10);
    EXPECT_EQ(singer->calls, (std::vector<std::string>{"long1"}));
    bench->ReleaseTestLane(1);
    EXPECT_EQ(singer->calls, (std::vector<std::string>{"long1", "end1"}));
    bench->singMode = true;
    bench->ReleaseTestLane(1);
    EXPECT_EQ(singer->calls.size(), 2u) << "no end outside the long-note mode";
}

TEST_F(TestCharacterBenchTest, TheBeatClockComesWithTheFirstDirectionKey) {
    Press(KeyCode::Alpha1);
    // Two seconds hold three beats at 100 bpm, so a clock that already existed would have left
    // ticks on the singer.
    StepSeconds(2.0);
    EXPECT_EQ(bench->GetComponent<game::BPMTick>(), nullptr) << "not at start, not for a digit";
    EXPECT_EQ(singer->ticks, 0);

    Press(KeyCode::Left);
    game::BPMTick* clock = bench->GetComponent<game::BPMTick>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->bpm, TestCharacterController::kBeatBpm);
    StepSeconds(3.0);  // five beats at 100 bpm
    EXPECT_GE(singer->ticks, 4) << "the character idles on it";
    // A second lane has to reuse the clock that is there; adding one per arrow would leave two
    // components at the count below.
    Press(KeyCode::Down);
    EXPECT_EQ(bench->gameObject()->GetComponents<game::BPMTick>().size(), 1u) << "one clock for good";
}

TEST_F(TestCharacterBenchTest, ABenchWithoutACharacterSaysSoAndDoesNothing) {
    // The frame after Destroy passes before the late bench is made, so its search runs in a world
    // without a singer. The bench from SetUp had already found its own.
    engine::Destroy(singer->gameObject());
    Step();
    auto* late = engine::GameObject::Create("Late")->AddComponent<TestCharacterController>();
    Step();
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "found no character"));
    // With a character the first lane played creates the beat clock. Without one both calls must
    // return early and leave no clock behind.
    late->PlayTestLane(0);
    late->ReleaseTestLane(0);
    Step();
    EXPECT_EQ(late->GetComponent<game::BPMTick>(), nullptr);
}

}  // namespace
