// The note object: short and long sizes, its miss and its damage, touches and holds with their
// score, healing and hold effects, opponent notes that touch themselves, chart rules that take a
// miss or a touch over, the end of its run, and links that die with the spawn they point at.

#include <gtest/gtest.h>

#include "chart/BoxBase.h"
#include "chart/EventHandler.h"
#include "chart/HealthBar.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "platform/Haptics.h"
#include "presentation/PreGameOverController.h"
#include "tests/chart/StageFixtures.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using testing_support::PlainSprite;
using testing_support::StageScene;

// Every test gets a tap line at y = -3 and a match that is already PLAYING. Tests mostly steer
// notes by setting flags on that match, such as passTouchArea, reachedPerfect and exitedBottom,
// and then call Step to let the note react.
class BoxBaseTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene comes first because the bar is reset with its stage and the match receives the
        // bar, the tap line and the container.
        scene = StageScene::Make();
        GameObject::Create("LevelController")->AddComponent<LevelController>();
        bar = GameObject::Create("bar")->AddComponent<HealthBar>();
        scene.match->healthBar = bar;
        bar->Reset(scene.stage);
        tapLine = GameObject::Create("tapLine");
        tapLine->transform()->SetPosition({0, -3, 0});
        scene.match->tTapArea = tapLine->transform();
        container = GameObject::Create("container");
        scene.match->boxsContainer = container;
        scene.match->gameState = GameState::PLAYING;
    }

    // A note with a head and, when asked, a hold line with its held copy.
    BoxBase* MakeNote(bool withLine = true) {
        // A note without a line leaves the line, end and held fields unset, so it stands for a
        // prefab that can only be used at short sizes. The root hangs under the same container
        // that the match holds.
        GameObject* root = GameObject::Create("note", container->transform());
        BoxBase* note = root->AddComponent<BoxBase>();
        auto renderer = [](const char* name, engine::Transform* parent) {
            return GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        };
        note->icon = renderer("icon", root->transform());
        // The lane number is part of each sprite name, so a test can tell which list and which
        // index the note chose by comparing the name, for example "opHead2" for an opponent note
        // in lane 2.
        for (int lane = 0; lane < 4; ++lane) {
            note->iconSpriteList.push_back(PlainSprite("head" + std::to_string(lane)));
            note->iconSpriteListOpponent.push_back(PlainSprite("opHead" + std::to_string(lane)));
            note->lineSpriteList.push_back(PlainSprite("line" + std::to_string(lane), 10, 10));
            note->lineSpriteListOpponent.push_back(PlainSprite("opLine" + std::to_string(lane), 10, 10));
            note->lineEndSpriteList.push_back(PlainSprite("end" + std::to_string(lane), 10, 5));
        }
        if (withLine) {
            note->line = renderer("line", root->transform());
            note->lineObj = note->line->gameObject();
            note->lineEnd = renderer("end", note->lineObj->transform());
            note->lineClone = renderer("held", root->transform());
            note->cloneLineObj = note->lineClone->gameObject();
            note->lineCloneEnd = renderer("heldEnd", note->cloneLineObj->transform());
        }
        // The note is given the pool it goes back to, and the pool is told of the root. The test
        // for leaving the screen depends on both when it finds the root among the free objects.
        note->setInfo(scene.match, &pool);
        pool.Track(root);
        return note;
    }

    // Spawns a note of `size` in `lane` with its head at world y.
    void Spawn(BoxBase* note, float size, float y, int lane = 1, bool opponent = false) {
        // Lanes 0 to 3 sit at x = -1.5 to 1.5. The lane also serves as the note id, so a chart
        // rule for id 2 is matched by spawning in lane 2. The size is not part of initBox and
        // arrives through setScaleBox afterwards.
        note->initBox(1, 0, 6.25f, 0.5f, {lane - 1.5f, y, 0}, lane, lane, opponent, true, "", 2.0f, lane, 60);
        note->setScaleBox(size, 0);
    }

    StageScene scene;
    HealthBar* bar = nullptr;
    GameObject* tapLine = nullptr;
    GameObject* container = nullptr;
    ObjectPool pool;
};

// The sizes 2.79 and 2.8 lie on either side of the limit. A short note scales its root by boxSize,
// while a long one keeps its root at scale one and puts the length on the line object, so the head
// is not stretched with it.
TEST_F(BoxBaseTest, ANoteIsLongFromTwoPointEightUnits) {
    BoxBase* note = MakeNote();
    Spawn(note, 2.79f, 0);
    EXPECT_FALSE(note->IsLongNote());
    EXPECT_EQ(note->transform()->localScale().x, GameConfig::boxSize);
    EXPECT_EQ(note->icon->sprite->name, "head1");
    // The same object is spawned again, as the pool would do it, so these checks also show that
    // lane, side and size of the earlier spawn are replaced.
    Spawn(note, 2.8f, 0, 2, true);
    EXPECT_TRUE(note->IsLongNote());
    EXPECT_TRUE(BoxBase::IsLongNote(0, 2.8f));
    EXPECT_FALSE(BoxBase::IsLongNote(0, 2.79f));
    EXPECT_EQ(note->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(note->lineObj->transform()->localScale().y, 2.8f);
    EXPECT_EQ(note->icon->sprite->name, "opHead2");
    EXPECT_EQ(note->line->sprite->name, "opLine2");
    EXPECT_EQ(note->lineEnd->sprite->name, "end1");  // no opponent ends: the last spawn's stays
    EXPECT_EQ(note->line->sprite->pivot, engine::Vector2(0.5f, 0.0f));  // grows up from the head
    // The end cap sits on the line's far end and keeps its own size.
    EXPECT_FLOAT_EQ(note->lineEnd->transform()->localPosition().y, 1.0f);
    // The cap is a child of the line, whose y scale is 2.8. A local scale of -1 / 2.8 cancels that
    // to a size of 1, and the minus sign turns the cap over. Its local y of 1 becomes 2.8 units
    // for the same reason.
    EXPECT_FLOAT_EQ(note->lineEnd->transform()->localScale().y, -1.0f / 2.8f);
    // With this flag on, an opponent note takes its head from the player's list, so lane 2 gives
    // "head2" instead of "opHead2".
    scene.match->isOpNoteSameWithPlayer = true;
    Spawn(note, 1, 0, 2, true);
    EXPECT_EQ(note->icon->sprite->name, "head2");
}

TEST(BoxBaseLengthTest, LongNoteUnitsAreClampedHalvesOfTheBoxSize) {
    GameConfig::ApplyDefaults();
    const std::pair<float, int> cases[] = {{3.2f, 1}, {3.3f, 2}, {4.0f, 2}, {8.0f, 3}, {0.1f, 1}, {0.0f, 1}};
    for (auto [size, units] : cases) EXPECT_EQ(BoxBase::calculateLength(size), units) << size;
}

// A short note is finished by the press alone: the touch has ended, the head is hidden and the
// score is added before touchedBox returns. A second touch in the same spawn returns false and
// changes nothing.
TEST_F(BoxBaseTest, AShortNoteScoresAndSingsAtOnce) {
    BoxBase* note = MakeNote(false);
    Spawn(note, 1.6f, -3.1f);
    scene.match->combo = 4;
    scene.match->nextRating = RatingKind::PERFECT;
    EXPECT_TRUE(note->touchedBox(0.1f, 0));
    EXPECT_TRUE(note->IsTouchEnd());
    EXPECT_FALSE(note->icon->enabled());
    EXPECT_EQ(note->GetBoxState(), RatingKind::PERFECT);
    EXPECT_EQ(scene.match->touchEffects, 1);
    // (combo 4 + 3 - 1) + normal 1 + 1
    EXPECT_EQ(scene.match->score, 8);
    EXPECT_TRUE(scene.stage->myPlayer->animator->GetBool("Sing1"));
    // The whole list is compared, so an additional call or a changed order fails here as well. The
    // press is reported first and OnTouchedBox last.
    EXPECT_EQ(scene.match->calls, (std::vector<std::string>{"TruePress", "HandleTouchSuccessNote",
                                                            "PlayTouchAnim 1", "OnTouchedBox"}));
    // Touched once per spawn.
    EXPECT_FALSE(note->touchedBox(0, 0));
    EXPECT_EQ(scene.match->score, 8);

    GameModifiers::speedUp = true;  // the play factor scales short notes
    // A new spawn clears the touched state, which is why the same note can be pressed and scored
    // again.
    Spawn(note, 1.6f, -3.1f);
    scene.match->nextRating = RatingKind::COOL;
    note->touchedBox(0, 0);
    // The gain is 3 times the play factor, cut to a whole number. The factor is asked for instead
    // of written out, so tuning it does not break the test.
    EXPECT_EQ(scene.match->score, 8 + static_cast<int>(GameModifiers::PlayFactor() * 3.0f));
    // The modifiers are static and would outlast this test. The checks above are EXPECT and not
    // ASSERT, so this line is reached even when one of them fails.
    GameModifiers::Reset();
}

// The first note, 6 long, is released by hand with 1 unit left. The second, 4 long, is never
// released and has to end through the note's own update.
TEST_F(BoxBaseTest, AHeldLongNoteScoresHealsAndEndsAtItsEnd) {
    BoxBase* note = MakeNote();
    Spawn(note, 6.0f, -3.0f);
    scene.match->combo = 0;
    scene.match->nextRating = RatingKind::PERFECT;
    bar->SetPlayerHealth(10);
    note->touchedBox(0, 0);
    EXPECT_TRUE(note->canTouchLong);
    // The press swaps the line for its held copy. From here on the hold shortens the copy, and the
    // original line stays hidden.
    EXPECT_FALSE(note->lineObj->activeSelf());
    EXPECT_TRUE(note->cloneLineObj->activeSelf());
    EXPECT_TRUE(scene.stage->myPlayer->animator->GetBool("SingLongStart1"));
    EXPECT_EQ(scene.match->calls.back(), "OnTouchedBox");

    // The press may already have counted effects and haptics, so the haptics are cleared and the
    // effect count is remembered. What is checked below then belongs to the hold alone.
    platform::Haptics::ResetCounts();
    const int effectsAtPress = scene.match->touchEffects;
    // Steps of 0.5 are exact in binary, so the loop really reaches 5.0. A step such as 0.1 could
    // stop short of it and change the remaining length.
    for (float hold = 0.5f; hold <= 5.0f; hold += 0.5f) note->longTouchedBox(hold);
    EXPECT_EQ(scene.match->touchEffects - effectsAtPress, 1);  // past 3 only
    EXPECT_EQ(platform::Haptics::mediumImpactCount(), 1);
    EXPECT_FLOAT_EQ(note->cloneLineObj->transform()->localScale().y, 1.0f);  // 6 - 5 left
    // The held copy stays on the tap line at y = -3 while it gets shorter.
    EXPECT_FLOAT_EQ(note->cloneLineObj->transform()->position().y, -3.0f);
    EXPECT_FALSE(note->isTouchEnded);

    scene.match->combo = 1;  // the combo counts when the touch ends
    note->touchEnd();
    // ceil(5 / 1.6) + (1 + 3 - 1) + normal 1
    EXPECT_EQ(scene.match->score, 4 + 3 + 1);
    // 5 / 3.2 rounds up to 2 units, and one less than that is healed: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(bar->currentHealth, 11.0f);  // calculateLength(5) - 1 units
    EXPECT_TRUE(scene.stage->myPlayer->animator->GetBool("SingLongEnd1"));
    EXPECT_FALSE(note->cloneLineObj->activeSelf());
    // This is the same ceil(5 / 1.6) = 4 that went into the score: 5 / 1.6 = 3.125, rounded up.
    EXPECT_EQ(note->TotalTouchedNotes(), 4);

    // A hold of 3.2 heals nothing; the hold ends by itself when its end passes the line.
    Spawn(note, 4.0f, -3.0f);
    note->touchedBox(0, 0);
    note->longTouchedBox(3.2f);
    // The head at -7.01 plus the length of 4 puts the end at -3.01, just below the tap line at -3,
    // so a single Step ends the hold. The healing still uses the held 3.2, which is 1 unit, less 1
    // = 0.
    note->transform()->SetPosition({0, -7.01f, 0});
    Step();
    EXPECT_TRUE(note->isTouchEnded);
    EXPECT_FLOAT_EQ(bar->currentHealth, 11.0f);
}

// The hold of 10 passes 3, 6 and 9, which gives three effects for PERFECT and none for GOOD. The
// effect of the press itself is taken off through atPress.
TEST_F(BoxBaseTest, HoldEffectsComeEveryThreeUnitsOfAPerfectHoldOnly) {
    for (RatingKind r : {RatingKind::PERFECT, RatingKind::GOOD}) {
        BoxBase* note = MakeNote();
        Spawn(note, 12.0f, -3.0f);
        scene.match->nextRating = r;
        scene.match->touchEffects = 0;
        note->touchedBox(0, 0);
        const int atPress = scene.match->touchEffects;
        for (float hold = 0.25f; hold <= 10.0f; hold += 0.25f) note->longTouchedBox(hold);
        EXPECT_EQ(scene.match->touchEffects - atPress, r == RatingKind::PERFECT ? 3 : 0);
        // The hold length is recorded for both ratings, so only the effects depend on the rating.
        EXPECT_FLOAT_EQ(note->holdLength, 10.0f);
    }
}

TEST_F(BoxBaseTest, APassedNoteMissesOnceWithItsDamage) {
    BoxBase* note = MakeNote();
    Spawn(note, 1.0f, 0);
    scene.match->passTouchArea = true;
    // The flag stays on for three frames, yet the list below holds one entry for lane 1: a spawn
    // reports its miss once.
    Step(3);
    Spawn(note, 4.0f, 0, 3);  // long: its length in units
    Step();
    scene.match->damageReceivedWhenMissNote = 2.9f;
    Spawn(note, 1.0f, 0, 0);
    Step();
    EXPECT_EQ(scene.match->misses, (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {0, 2}}));
}

// An opponent note, a note with ignoreTouch and a note with isMustTouch off each pass the line
// without a miss. The list is checked after all three, so a failure there does not tell which one
// caused it.
TEST_F(BoxBaseTest, NoMissForTouchedHiddenOrOpponentNotes) {
    PreGameOverController* lead = GameObject::Create("lead")->AddComponent<PreGameOverController>();
    BoxBase* note = MakeNote();
    scene.match->passTouchArea = true;
    Spawn(note, 1.0f, 0, 2, true);
    Step();
    Spawn(note, 1.0f, 0);
    note->ignoreTouch = true;
    Step();
    Spawn(note, 1.0f, 0);
    note->isMustTouch = false;
    Step();
    EXPECT_TRUE(scene.match->misses.empty());
    // This is the counter-check: the same setup with isMustTouch on does give a miss, so the empty
    // list above is not down to a note that could not miss at all.
    Spawn(note, 1.0f, 0);
    note->isMustTouch = true;
    Step();
    EXPECT_EQ(scene.match->misses.size(), 1u);
    EXPECT_EQ(lead->missNoteTarget.get(), note);
}

// A matching rule replaces the normal handling: its callbacks run, and the match records neither
// the miss nor the successful touch. The rules fit the tag and side that Spawn passes, so the note
// id alone decides here.
TEST_F(BoxBaseTest, MatchingChartRulesTakeTheMissAndTheTouchOver) {
    EventHandler* events = GameObject::Create("events")->AddComponent<EventHandler>();
    PreGameOverController* lead = GameObject::Create("lead")->AddComponent<PreGameOverController>();
    int fired = 0;
    for (EventKind kind : {EventKind::MISS_NOTE, EventKind::TOUCHED_NOTE}) {
        NoteEventItem rule;
        rule.eventType = kind;
        rule.noteID = 2;
        rule.noteTag = "";
        rule.mustHitSection = true;
        events->noteEvents.push_back(rule);
    }
    // The loop goes by reference so that the listeners land on the rules the handler owns, not on
    // copies.
    for (NoteEventItem& rule : events->noteEvents) rule.onTrigger.AddListener([&] { ++fired; });
    BoxBase* note = MakeNote();
    scene.match->passTouchArea = true;
    Spawn(note, 1.0f, 0, 2);
    Step();
    EXPECT_TRUE(scene.match->misses.empty());
    EXPECT_EQ(fired, 1);
    Spawn(note, 1.0f, 0, 1);  // another note id: no rule
    Step();
    EXPECT_EQ(scene.match->misses.size(), 1u);

    // Passing the line is switched off so that the second half tests the touch alone. Otherwise
    // the next note could miss as well and raise the counter.
    scene.match->passTouchArea = false;
    Spawn(note, 1.0f, 0, 2);
    note->touchedBox(0, 0);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(std::count(scene.match->calls.begin(), scene.match->calls.end(), "HandleTouchSuccessNote"), 0);
    // A touch taken over by a rule still reaches the game-over lead, with HURT_NOTE as the reason
    // and this note as the target.
    EXPECT_EQ(lead->gameOverReason, GameOverReason::HURT_NOTE);
    EXPECT_EQ(lead->touchNoteTarget.get(), note);
}

// The first Step shows that the note waits, although its head is already at the tap line:
// reachedPerfect from the match starts the touch, not the note's position. The opponent singer
// then animates, while no rating, score or health comes of it.
TEST_F(BoxBaseTest, AnOpponentNoteTouchesItselfAtTheLineWithoutScoreOrHealing) {
    BoxBase* note = MakeNote();
    Spawn(note, 6.0f, -3.0f, 0, true);
    bar->SetPlayerHealth(10);
    Step();
    EXPECT_FALSE(note->isTouched);
    scene.match->reachedPerfect = true;
    Step();
    EXPECT_TRUE(note->isTouched);
    EXPECT_TRUE(scene.stage->opPlayer->animator->GetBool("SingLongStart0"));
    EXPECT_FALSE(note->isJudged);
    EXPECT_EQ(scene.match->calls[0], "TruePress op");
    // The hold follows the note down and ends at its end.
    note->transform()->SetPosition({0, -9.5f, 0});
    Step();
    EXPECT_TRUE(note->isTouchEnded);
    // The hold length is the distance from the head to the tap line, -3 - (-9.5) = 6.5. It is not
    // cut to the note's length of 6.
    EXPECT_FLOAT_EQ(note->holdLength, 6.5f);
    EXPECT_EQ(scene.match->score, 0);
    EXPECT_FLOAT_EQ(bar->currentHealth, 10.0f);
    EXPECT_TRUE(scene.stage->opPlayer->animator->GetBool("SingLongEnd0"));
    EXPECT_EQ(std::count(scene.match->calls.begin(), scene.match->calls.end(), "StartLoop 0"), 0);
}

// Two objects go back to two different pools: the note to its own and the score text to the
// match's boxNumPool. The note must also let go of the text, or its next spawn would hold an
// object that the pool may already have handed out.
TEST_F(BoxBaseTest, LeavingTheScreenReturnsTheNoteAndItsScoreText) {
    BoxBase* note = MakeNote();
    Spawn(note, 1.0f, -8);
    GameObject* number = GameObject::Create("number");
    note->scoreText = number->AddComponent<engine::Text>();
    scene.match->boxNumPool.Track(number);
    scene.match->exitedBottom = true;
    Step();
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_EQ(pool.freeObjects.size(), 1u);
    EXPECT_EQ(scene.match->boxNumPool.freeObjects.size(), 1u);
    EXPECT_FALSE(number->activeSelf());
    EXPECT_FALSE(note->scoreText);
    EXPECT_EQ(scene.match->passedPlayerNoteCount, 1);
    // The pool hands out the very object that was returned, which is why stale state or links on a
    // note matter.
    EXPECT_EQ(pool.Get(), note->gameObject());
}

// A link belongs to one spawn of a note and not to the object. Spawning b again empties the link
// although b is still alive, so a note never takes a recycled object for its old partner.
// Destroying the target empties the link too.
TEST_F(BoxBaseTest, LinksToANoteDieWithItsSpawn) {
    BoxBase* a = MakeNote();
    BoxBase* b = MakeNote();
    BoxBase* c = MakeNote();
    Spawn(a, 1, 0);
    Spawn(b, 1, 0, 2);
    Spawn(c, 1, 0, 3);
    a->relationshipBox = b;
    a->nextBox = c;
    c->previousBox = a;
    EXPECT_EQ(a->relationshipBox.get(), b);
    Spawn(b, 1, 4);  // recycled into another note
    EXPECT_FALSE(a->relationshipBox);
    engine::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(a->nextBox);
    // A note returned to its pool drops its own links and is no one's partner any more.
    a->relationshipBox = b;
    scene.match->exitedBottom = true;
    Step();
    EXPECT_FALSE(a->relationshipBox);
    EXPECT_FALSE(BoxLink(a).get() == nullptr);  // a fresh link to it is fine
}

// Both flags would act on the note in play, one as a miss and the other as a return to the pool.
// In PAUSE neither does.
TEST_F(BoxBaseTest, NothingHappensOutsidePlay) {
    BoxBase* note = MakeNote();
    Spawn(note, 1.0f, 0);
    scene.match->passTouchArea = scene.match->exitedBottom = true;
    scene.match->gameState = GameState::PAUSE;
    Step(2);
    EXPECT_TRUE(scene.match->misses.empty());
    EXPECT_TRUE(note->gameObject()->activeSelf());
    scene.match->gameState = GameState::PLAYING;
    // Back in play with exitedBottom still on, a note marked isBoxTouchFail stays active instead
    // of being returned.
    note->isBoxTouchFail = true;
    Step();
    EXPECT_TRUE(note->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
