// Fingers and the pointer against notes placed at known heights around the tap line (y -2.9):
// presses through the strict and the wide test, holds, releases, chords, empty taps and wrong-lane
// presses, and which of two notes a press takes.

#include <gtest/gtest.h>

#include "content/prefabs/NotePrefabs.h"
#include "content/scenes/GameScene.h"
#include "core/GameConfig.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using testing_support::BareMatch;

// Presses notes in a bare match whose notes are put at chosen heights, so a result depends on
// geometry and not on song time. Fingers are queued first and handled by the next frame step,
// which is why each press is followed by a Step before anything is checked. Heights are written as
// offsets from the tap line, with negative offsets below it. A subclass of the controller collects
// the lanes of wrong presses, and the tests read that list next to the flags of the notes.
constexpr float kLine = content::kTapLineY;

// Records the wrong presses instead of charging them.
class WrongPressMatch : public engine::ComponentOf<WrongPressMatch, game::GameController> {
  public:
    std::vector<int> wrongPresses;
    // Overriding the charge keeps the lanes in the order they came, and an empty list proves that
    // no press was judged wrong.
    void MissPressButton(int lane, bool) override { wrongPresses.push_back(lane); }
};

class TouchInputTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The factory puts the recording subclass into the bare match in place of the plain
        // controller; the static cast below is valid only because of this.
        bare = BareMatch::Make([](engine::GameObject& root) -> game::GameController* {
            return root.AddComponent<WrongPressMatch>();
        });
        Step();
        m = static_cast<WrongPressMatch*>(bare.match);
        m->gameState = game::GameState::PLAYING;
    }

    // A player note (or an opponent's) in `lane` with its head at world y `y`.
    BoxBase* Note(int lane, float y, float size = game::GameConfig::boxSize, bool player = true) {
        BoxBase* box = m->SpawnBox(0.0f, 1, 0.0f, 1.0f, size, player, lane, 0, true, "", 0);
        // The height is set after spawning, so the timing values passed to SpawnBox do not decide
        // where the note stands in a test.
        box->transform()->SetLocalPosition({content::LaneX(lane), y, 0});
        return box;
    }

    // One frame for new notes to settle before fingers come.
    void Settle() { Step(); }

    // By default the finger lands one unit under the line, at -3.9. Press and release take a frame
    // each.
    void Tap(int lane, float y = kLine - 1.0f, int finger = 0) {
        FingerDown(finger, content::LaneX(lane), y);
        Step();
        FingerUp(finger, content::LaneX(lane), y);
        Step();
    }

    BareMatch bare;
    WrongPressMatch* m = nullptr;
};

TEST_F(TouchInputTest, AFingerPressesTheNoteOnTheLineInItsColumnWhereverItIsBelowTheMiddle) {
    BoxBase* note = Note(1, kLine);
    Settle();
    // The finger is half a unit beside the column's centre and 2.1 under the line. It still
    // presses, because the note's height is measured against the line and not against the finger.
    FingerDown(0, content::LaneX(1) + 0.5f, -5.0f);
    Step();
    EXPECT_TRUE(note->isTouched);
    EXPECT_EQ(m->heldBoxes.size(), 1u);
    EXPECT_TRUE(m->wrongPresses.empty());
    EXPECT_EQ(m->matchRecorder().PressedLaneCount(), 1);
    EXPECT_EQ(m->pressedBox.get(), note->gameObject());
    FingerUp(0, content::LaneX(1), -5.0f);
    Step(2);
    EXPECT_TRUE(m->heldBoxes.empty());
}

TEST_F(TouchInputTest, TheStrictAndTheWideTestWindows) {
    struct Case {
        float headBelowLine;
        bool strict;
        bool wide;
    };
    // Positive values put the head below the line. The strict test takes 0.79 on either side and
    // refuses 1.2. The wide one is lopsided: it still takes 2.2 below but 1.4 above, and refuses
    // 2.4 below and 1.6 above.
    const Case cases[] = {{0.0f, true, true},   {0.79f, true, true},  {-0.79f, true, true}, {1.2f, false, true},
                          {-1.4f, false, true}, {2.2f, false, true},  {2.4f, false, false}, {-1.6f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headBelowLine);
        BoxBase* note = Note(2, kLine - c.headBelowLine);
        const engine::Vector3 onLine{content::LaneX(2), kLine, 0};
        EXPECT_EQ(m->IsTouchOnBox(onLine, note, false, false), c.strict);
        EXPECT_EQ(m->IsTouchNearBox(onLine, note, false, false), c.wide);
        // Outside the column either way.
        const engine::Vector3 aside{content::LaneX(2) + 1.1f, kLine, 0};
        EXPECT_FALSE(m->IsTouchNearBox(aside, note, false, false));
        // Each case needs the lane to itself, so its note is cleared before the next one is
        // placed.
        m->ClearPools(true);
    }
}

TEST_F(TouchInputTest, ANoteOnlyTheWideTestFindsIsStillPressed) {
    // 1.2 below the line lies between the two windows: the strict test refuses it, the wide one
    // takes it.
    BoxBase* note = Note(0, kLine - 1.2f);
    Settle();
    Tap(0);
    EXPECT_TRUE(note->isTouched);
    EXPECT_TRUE(m->wrongPresses.empty());
}

TEST_F(TouchInputTest, AFingerInTheUpperHalfPressesNothingAndIsNoWrongPressButItsLaneIsRecorded) {
    BoxBase* note = Note(3, kLine);
    Settle();
    Tap(3, 0.1f);
    EXPECT_FALSE(note->isTouched);
    EXPECT_TRUE(m->wrongPresses.empty());
    EXPECT_EQ(m->matchRecorder().PressedLaneCount(), 1);
}

TEST_F(TouchInputTest, EmptyTapsAndWrongLanePressesAreChargedToTheNearestLane) {
    Tap(2);
    EXPECT_EQ(m->wrongPresses, std::vector<int>{2});
    BoxBase* note = Note(0, kLine);
    Settle();
    Tap(1);  // beside the note: the wide window does not reach a lane over
    EXPECT_FALSE(note->isTouched);
    // Far outside the lanes still counts for the nearest one.
    FingerDown(0, 3.1f, -4.0f);
    Step();
    FingerUp(0, 3.1f, -4.0f);
    Step();
    // The list runs through the whole test: 2 for the tap with no notes, 1 for the tap beside the
    // note, 3 for the finger at x 3.1.
    EXPECT_EQ(m->wrongPresses, (std::vector<int>{2, 1, 3}));
}

TEST_F(TouchInputTest, AnEmptyTapIsFreeWhileAnUntouchedNoteHasPassedTheLine) {
    // Four units under the line is beyond the reach of the wide test, so the tap finds no note,
    // yet it is not charged.
    Note(0, kLine - 4.0f);
    Settle();
    Tap(3);
    EXPECT_TRUE(m->wrongPresses.empty());
}

TEST_F(TouchInputTest, OfTwoNotesOnTheLineThePressTakesTheHigherPriorityThenTheLowerOne) {
    // Both heads are within the strict window and have equal priority, so height alone decides.
    // The second tap gets the upper note because a touched one is no longer taken.
    BoxBase* upper = Note(1, kLine + 0.3f);
    BoxBase* lower = Note(1, kLine - 0.3f);
    Settle();
    Tap(1);
    EXPECT_TRUE(lower->isTouched);
    EXPECT_FALSE(upper->isTouched);
    Tap(1);
    EXPECT_TRUE(upper->isTouched);

    m->ClearPools(true);
    BoxBase* first = Note(2, kLine + 0.5f);
    BoxBase* second = Note(2, kLine - 0.3f);
    // The raised priority has to outweigh position: without it the lower note would win, as in the
    // first half.
    first->priorityCheckTouch = 5;
    Settle();
    Tap(2);
    EXPECT_TRUE(first->isTouched);
    EXPECT_FALSE(second->isTouched);

    // Same priority and height: the one met first in the walk.
    m->ClearPools(true);
    BoxBase* a = Note(3, kLine);
    BoxBase* b = Note(3, kLine);
    // The finger's height is given as 0 while the notes are at -2.9, and both are still found:
    // only the column counts here.
    const auto& found = m->getBoxTouched({content::LaneX(3), 0, 0}, false, false);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], b);
}

TEST_F(TouchInputTest, AHeldLongNoteGrowsItsHoldAndEndsWhenTheFingerSlidesOff) {
    BoxBase* note = Note(2, kLine, 6.0f);
    Settle();
    FingerDown(0, content::LaneX(2), -4.0f);
    Step();
    ASSERT_TRUE(note->isTouched);
    EXPECT_TRUE(note->canTouchLong);
    float last = note->holdLength;
    for (int i = 0; i < 5; ++i) {
        engine::Transform* c = bare.container->transform();
        // Lowering the container stands in for the scrolling song. Five rounds of 0.2 move the
        // note one unit down, and the hold has to grow in each of them.
        c->SetLocalPosition(c->localPosition() + engine::Vector3{0, -0.2f, 0});
        FingerMove(0, content::LaneX(2), -4.0f);
        Step();
        EXPECT_GT(note->holdLength, last);
        last = note->holdLength;
    }
    EXPECT_FALSE(note->isTouchEnded);
    // The finger stays down and only changes column; leaving the note's lane is enough to end the
    // hold.
    FingerMove(0, content::LaneX(3), -4.0f);
    Step();
    EXPECT_TRUE(note->isTouchEnded);
    EXPECT_TRUE(m->heldBoxes.empty());
}

TEST_F(TouchInputTest, LiftingTheFingerReleasesAHeldLongNote) {
    BoxBase* note = Note(1, kLine, 6.0f);
    Settle();
    FingerDown(0, content::LaneX(1), -4.0f);
    Step(3);
    EXPECT_FALSE(note->isTouchEnded);
    FingerUp(0, content::LaneX(1), -4.0f);
    Step();
    EXPECT_TRUE(note->isTouchEnded);
}

TEST_F(TouchInputTest, OneFingerPressesAChordWhoseNotesMustBeTouched) {
    BoxBase* left = Note(0, kLine);
    BoxBase* right = Note(1, kLine);
    // The link is set in both directions, so the chord can be reached from either note. The tap is
    // in lane 0 only, and lane 1 is touched through the link.
    left->relationshipBox = right;
    right->relationshipBox = left;
    Settle();
    Tap(0);
    EXPECT_TRUE(left->isTouched);
    EXPECT_TRUE(right->isTouched);
    EXPECT_TRUE(m->wrongPresses.empty());
}

TEST_F(TouchInputTest, ALaterFingerOfTheSameFrameIsNoWrongPressOnceAnEarlierOneFoundANote) {
    BoxBase* note = Note(0, kLine);
    Settle();
    FingerDown(0, content::LaneX(0), -4.0f);
    FingerDown(1, content::LaneX(2), 1.0f);  // upper half: ignored
    // On its own this finger would be a wrong press, as lane 3 is empty. All three fingers are
    // queued before one Step, so they are judged together in that frame.
    FingerDown(2, content::LaneX(3), -4.0f);
    Step();
    EXPECT_TRUE(note->isTouched);
    EXPECT_TRUE(m->wrongPresses.empty());
}

TEST_F(TouchInputTest, ThePointerHoldsAPressedChordAndItsReleaseEndsBoth) {
    // Switches the controller from fingers to the pointer, whose single press has to hold both
    // notes of the chord.
    m->readPointer = true;
    BoxBase* left = Note(0, kLine, 6.0f);
    BoxBase* right = Note(1, kLine, 6.0f);
    left->relationshipBox = right;
    right->relationshipBox = left;
    Settle();
    FingerDown(0, content::LaneX(0), -4.0f);
    Step();
    EXPECT_EQ(m->heldBoxes.size(), 2u);
    EXPECT_TRUE(left->canTouchLong);
    EXPECT_TRUE(right->canTouchLong);
    Step(3);
    EXPECT_FALSE(left->isTouchEnded);
    FingerUp(0, content::LaneX(0), -4.0f);
    Step();
    EXPECT_TRUE(left->isTouchEnded);
    EXPECT_TRUE(right->isTouchEnded);
    EXPECT_TRUE(m->heldBoxes.empty());
    // The pointer path does not record lanes; an empty click is a wrong press.
    EXPECT_EQ(m->matchRecorder().PressedLaneCount(), 0);
    FingerDown(0, content::LaneX(3), -4.0f);
    Step();
    EXPECT_EQ(m->wrongPresses, std::vector<int>{3});
}

TEST_F(TouchInputTest, LineTestsMeasureTheHeadAgainstTheTapLine) {
    BoxBase* note = Note(0, kLine + 0.1f);
    EXPECT_FALSE(m->isTriggerPerfect(note));
    note->transform()->SetLocalPosition({content::LaneX(0), kLine, 0});
    EXPECT_TRUE(m->isTriggerPerfect(note));
    // The flag stays on the note after the query, unlike the answer, which is worked out from the
    // position.
    EXPECT_TRUE(note->isTriggerPerfect) << "the line was reached once";
    EXPECT_TRUE(m->IsBoxTouchLine(note));
    EXPECT_FALSE(m->IsBoxOverLine(note, 0.5f));
    // Past the area once the top is the tolerance below the line: 0.8 + 1.5 under it.
    note->transform()->SetLocalPosition({content::LaneX(0), kLine - 2.2f, 0});
    // The limit is 2.3 under the line: at 2.2 the note can still be touched, at 2.4 it has passed.
    EXPECT_FALSE(m->IsBoxPassTouchArea(note));
    note->transform()->SetLocalPosition({content::LaneX(0), kLine - 2.4f, 0});
    EXPECT_TRUE(m->IsBoxPassTouchArea(note));
    EXPECT_TRUE(m->IsBoxOverLine(note, 0.5f));
    EXPECT_FALSE(m->isTriggerExitBottom1(note));
    note->transform()->SetLocalPosition({content::LaneX(0), content::kBottomTriggerY - game::GameConfig::boxSize - 0.1f, 0});
    EXPECT_TRUE(m->isTriggerExitBottom1(note));
    // Positions far to the left are clamped to the first lane. Just right of the middle, 0.1 falls
    // into lane 2, the third of the four.
    EXPECT_EQ(m->GetLanePress(-100.0f), 0);
    EXPECT_EQ(m->GetLanePress(0.1f), 2);
}

}  // namespace
