// The lead-ins before a lost song's revive offer: the cause recorded last picks one; the note
// lead-ins blow up a copy of the offending note in slow motion; every one ends in its action.

#include <gtest/gtest.h>

#include <string>

#include "chart/BoxBase.h"
#include "content/prefabs/StagePrefabs.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/PreGameOverController.h"
#include "presentation/widgets/ImageAnimate.h"
#include "tests/presentation/hud/HudFixtures.h"

using game::GameOverReason;
using game::PreGameOverController;

namespace {

// Tells which lead-in ran; each ends at once.
class WhichLeadIn : public engine::ComponentOf<WhichLeadIn, PreGameOverController> {
  public:
    // The name of the lead-in that ran last; a later run overwrites it.
    std::string ran;
    engine::Routine PlayAnimGameOverByMissNote() override { return Mark("miss"); }
    engine::Routine PlayAnimGameOverDefault() override { return Mark("default"); }
    engine::Routine PlayAnimGameOverByWrongNote() override { return Mark("wrong"); }
    engine::Routine PlayAnimGameOverByTouchHurtNote() override { return Mark("hurt"); }

  private:
    // Takes the name by value because a coroutine keeps its parameters in its own frame, where a
    // reference to the caller's temporary could dangle. The co_return is what makes the function a
    // coroutine, as it waits for nothing. The action may be empty, so it is tested before the
    // call.
    engine::Routine Mark(std::string name) {
        ran = std::move(name);
        if (onFinishPreGameOver) onFinishPreGameOver();
        co_return;
    }
};

// Gives each test a HUD, recorded audio and a real lead-in controller whose cause and target note
// the test sets by hand.
class PreGameOverTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = hud_test::PlaceAudio();
        hud = hud_test::Hud::Make();
        {
            engine::ConstructionScope scope;
            leadIn = engine::GameObject::Create("PreGameOver")->AddComponent<PreGameOverController>();
        }
        Step();
    }
    // A player note of that lane in play, `above` units over the tap line.
    game::BoxBase* NoteInPlay(int lane, float above) {
        // A chart with a single section leaves just one note, so there is no doubt which one is
        // returned.
        hud.bare.SetChart({{testing_support::Section(1.0f, lane)}});
        hud.bare.SpawnUpTo(5.0f);
        auto notes = hud.bare.NotesInPlay();
        // A failed ASSERT returns without a value, which does not compile in a function that
        // returns a pointer. So this is an EXPECT, an empty list gives null, and the callers
        // assert on that.
        EXPECT_EQ(notes.size(), 1u);
        game::BoxBase* note = notes.empty() ? nullptr : notes.front();
        // Keeps the note's x, so it stays in its lane, and sets only the height.
        if (note) note->transform()->SetPosition({note->transform()->position().x, content::kTapLineY + above, 0});
        return note;
    }
    // Runs the lead-in; answers the game seconds until its action ran (-1 when it never did).
    double Run() {
        bool finished = false;
        // Starts the lead-in and then steps until the action has set the flag. The loop stops
        // after 1200 steps, so a lead-in that never ends gives -1 instead of a hang.
        leadIn->PreGameOver([&finished] { finished = true; });
        const double start = engine::Time::timeAsDouble;
        for (int i = 0; i < 60 * 20 && !finished; ++i) {
            Step();
            // Remembers any step at another time scale, because the scale is back at 1 by the time
            // the test can look.
            if (engine::Time::timeScale != 1.0f) slowed = true;
        }
        return finished ? engine::Time::timeAsDouble - start : -1.0;
    }
    hud_test::RecordingAudio* audio = nullptr;
    hud_test::Hud hud;
    PreGameOverController* leadIn = nullptr;
    bool slowed = false;
};

TEST_F(PreGameOverTest, TheCauseRecordedLastPicksTheLeadIn) {
    WhichLeadIn* which = nullptr;
    {
        engine::ConstructionScope scope;
        which = engine::GameObject::Create("Which")->AddComponent<WhichLeadIn>();
    }
    Step();
    // The fixture has already made a controller of its own; the one created later must have taken
    // its place.
    EXPECT_EQ(PreGameOverController::Instance.get(), which) << "the newest one of the scene";
    const struct {
        GameOverReason reason;
        const char* leadIn;
    } cases[] = {{GameOverReason::NONE, "default"},      {GameOverReason::MISS_NOTE, "miss"},
                 {GameOverReason::WRONG_NOTE, "wrong"},  {GameOverReason::OP_DAMAGE, "default"},
                 {GameOverReason::HURT_NOTE, "hurt"}};
    for (const auto& c : cases) {
        which->gameOverReason = c.reason;
        // Counted instead of flagged, so an action that ran twice would fail as well.
        int done = 0;
        which->PreGameOver([&done] { ++done; });
        EXPECT_EQ(which->ran, c.leadIn);
        EXPECT_EQ(done, 1);
    }
    // A miss and then a costly empty press: the press is what the player sees.
    which->gameOverReason = GameOverReason::MISS_NOTE;
    // Overwrites the miss recorded just before, so the later cause wins without any ranking of the
    // two.
    which->gameOverReason = GameOverReason::WRONG_NOTE;
    // An empty action is allowed here: the lead-in still runs and has nothing to call at its end.
    which->PreGameOver(nullptr);
    EXPECT_EQ(which->ran, "wrong");
}

TEST_F(PreGameOverTest, TheDefaultLeadInLastsOneSecondOfGameTimeInSlowMotion) {
    leadIn->gameOverReason = GameOverReason::NONE;
    const double realStart = engine::Time::realtimeAsDouble;
    EXPECT_NEAR(Run(), 1.0, 0.02);
    // One second of game time takes two real seconds, so the time scale during the lead-in is one
    // half.
    EXPECT_NEAR(engine::Time::realtimeAsDouble - realStart, 2.0, 0.05) << "twice that in real time";
    EXPECT_TRUE(slowed);
    // Slow motion must be undone at the end, or whatever follows would go on at half speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(audio->Count("missnote1"), 1);
    EXPECT_FLOAT_EQ(audio->volumes.front(), 0.1f);
}

TEST_F(PreGameOverTest, AMissedFallingNoteTravelsBelowTheLinePulsesAndBursts) {
    game::BoxBase* note = NoteInPlay(1, 0.5f);
    ASSERT_NE(note, nullptr);
    const float x = note->transform()->position().x;
    leadIn->gameOverReason = GameOverReason::MISS_NOTE;
    leadIn->missNoteTarget = note;
    bool finished = false;
    // Started directly and not through Run, because this test has to look at the copy between the
    // stages.
    leadIn->PreGameOver([&finished] { finished = true; });
    engine::GameObject* copy = leadIn->currentCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, note->gameObject());
    EXPECT_EQ(copy->transform()->parent(), note->transform()->parent());
    // A hundred sorting steps above the original, so the enlarged copy is drawn over the notes
    // around it.
    EXPECT_EQ(copy->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder,
              note->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder + 100);
    StepSeconds(0.25);
    // The note was placed 0.5 above the line, so the copy has gone down two units by now while its
    // x stays in the lane.
    EXPECT_NEAR(copy->transform()->position().y, content::kTapLineY - 1.5f, 1e-4f) << "1.5 below the perfect line";
    EXPECT_NEAR(copy->transform()->position().x, x, 1e-4f);
    EXPECT_EQ(audio->Count("missnote1"), 1) << "the first miss beat on arrival";
    StepSeconds(0.1);
    // Compared with the untouched original, which still has the scale the copy started from.
    EXPECT_GT(copy->transform()->localScale().x, note->transform()->localScale().x) << "pulsing";
    StepSeconds(1.7);
    EXPECT_EQ(leadIn->currentCopy(), nullptr) << "burst and gone";
    EXPECT_EQ(audio->Count("missnote1"), 2) << "the second miss beat after the burst";
    // The copy is gone and time runs at full speed again, but the action waits one more second.
    EXPECT_FALSE(finished) << "a second of game time still to wait";
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    StepSeconds(1.0);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(note->gameObject()->activeSelf()) << "the note itself is left alone";
}

TEST_F(PreGameOverTest, ACostlyPressBuildsANoteInItsLaneOnThePerfectLineWithTheLanesSprite) {
    auto lanePicture = engine::Sprite::FromTexture(engine::Texture2D::Create(4, 4), 100.0f);
    {
        engine::ConstructionScope scope;
        for (int lane = 0; lane < 4; ++lane) {
            auto* anim = engine::GameObject::Create("Touch")->AddComponent<game::ImageAnimate>();
            anim->autoPlay = false;
            // Only lane 2 gets a picture, so the sprite check below fails if the note is dressed
            // from another lane's effect.
            if (lane == 2) anim->spriteList = {lanePicture};
            hud.match->listTouchEffect.emplace_back(anim);
        }
    }
    Step();
    leadIn->gameOverReason = GameOverReason::WRONG_NOTE;
    // An empty press has no note to copy, so the lane number is what the new note is built from.
    leadIn->wrongTouchedLane = 2;
    bool finished = false;
    leadIn->PreGameOver([&finished] { finished = true; });
    engine::GameObject* note = leadIn->currentCopy();
    ASSERT_NE(note, nullptr);
    auto* box = note->GetComponent<game::BoxBase>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lane, 2);
    EXPECT_EQ(note->transform()->parent(), hud.match->transform());
    // The x comes from the match's own position for lane 2, and the height is the tap line itself,
    // without the drop a missed note makes.
    EXPECT_NEAR(note->transform()->position().x, hud.match->defaulBoxPos[2]->position().x, 1e-4f);
    EXPECT_NEAR(note->transform()->position().y, content::kTapLineY, 1e-4f);
    EXPECT_EQ(box->icon->sprite, lanePicture);
    EXPECT_EQ(audio->Count("missnote1"), 1) << "a miss beat as it appears";
    StepSeconds(1.8);
    EXPECT_EQ(leadIn->currentCopy(), nullptr);
    EXPECT_EQ(audio->Count("missnote1"), 2);
    // 1.8 + 1.05 seconds in all: first the pulse and burst, then the second of waiting before the
    // action.
    StepSeconds(1.05);
    EXPECT_TRUE(finished);
}

TEST_F(PreGameOverTest, AHurtingNoteIsCopiedUnderTheMatchAndALeadInCutShortTakesItsCopy) {
    game::BoxBase* note = NoteInPlay(3, 1.0f);
    ASSERT_NE(note, nullptr);
    leadIn->gameOverReason = GameOverReason::HURT_NOTE;
    leadIn->touchNoteTarget = note;
    leadIn->PreGameOver(nullptr);
    engine::GameObject* copy = leadIn->currentCopy();
    ASSERT_NE(copy, nullptr);
    // Hung under the match itself, whereas the copy of a missed note shares the parent of its
    // original.
    EXPECT_EQ(copy->transform()->parent(), hud.match->transform());
    EXPECT_NEAR(copy->transform()->position().y, note->transform()->position().y, 1e-4f);
    // The reference turns false once the object is destroyed, so it can be asked after the raw
    // pointer is no longer valid.
    engine::Ref<engine::GameObject> held(copy);
    StepSeconds(0.5);
    // Switching the controller off halfway stops the lead-in before its burst, so the copy has to
    // be removed by another path than the normal end.
    leadIn->gameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(held) << "no copy is left pulsing on the stage";
}

}  // namespace
