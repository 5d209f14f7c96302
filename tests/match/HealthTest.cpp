// Health in whole matches of the demo songs: what a passed note and a wrong press cost and what
// they change besides, the ghost-tap boost, a fractional miss damage, the protections that hold a
// loss back but not the miss, the opponent's hits and their floor, and health running out.

#include <gtest/gtest.h>

#include <vector>

#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "content/prefabs/NotePrefabs.h"
#include "core/GameModifiers.h"
#include "engine/audio/AudioSource.h"
#include "platform/Haptics.h"
#include "presentation/PreGameOverController.h"
#include "presentation/widgets/ImageAnimate.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::GameController;
using game::GameOverReason;
using game::GameState;

// Runs demo songs frame by frame and reads what each miss or hit leaves in the health bar, the
// counters, the vocals' volume and the recorded loss reason. Play opens a song and listens for
// misses; the helpers then press an empty lane or let frames run until a note goes by. Where a
// test does not set the health outright, it notes the value first and compares the loss with that.
// The listener and the test bodies share missEvents, which has to be cleared between two matches
// of one test.
class HealthTest : public testing_support::MatchTest {
  protected:
    // Returns null after recording a failure, so callers assert the result before using it. The
    // listener also checks that a miss is announced with a null box, for a passed note as well as
    // for an empty press.
    GameController* Play(const char* song = "demo-sunrise") {
        GameController* m = OpenMatch(song);
        if (!m || !StepToPlaying()) {
            ADD_FAILURE() << "the match never started";
            return nullptr;
        }
        m->onMissOrWrongTapBox.AddListener([this](BoxBase* box) {
            ++missEvents;
            EXPECT_EQ(box, nullptr);
        });
        return m;
    }

    game::HealthBar& Bar() { return *match()->healthBar.get(); }
    float Health() { return Bar().currentHealth; }
    float Vocals() { return match()->musicController->musicPlayer->voiceSource->volume; }
    game::PreGameOverController& LeadIn() { return *game::PreGameOverController::Instance.get(); }
    float LineY() { return match()->tTapArea->position().y; }

    // A press on a lane with no note near the line.
    void WrongPress(int lane) {
        // The caller has to know that the lane is empty here: a note close enough to the line
        // would be hit instead. Press and release get a frame each.
        FingerDown(0, content::LaneX(lane), LineY() - 1.0f);
        Step();
        FingerUp(0, content::LaneX(lane), LineY() - 1.0f);
        Step();
    }
    // The lane's touch animation dips while it plays.
    bool LaneDipped(int lane) {
        // Three frames give the animation time to leave its rest height before the position is
        // read.
        Step(3);
        return match()->listTouchEffect[static_cast<size_t>(lane)]->transform()->localPosition().y < -0.01f;
    }
    // Steps until the next player note has passed the line untouched.
    bool StepUntilMissed() {
        // Compares with the count on entry, so earlier misses do not matter. False means that 1200
        // frames went by without a new one.
        const int before = match()->missCount;
        return StepUntil([&] { return match()->missCount > before; }, 60 * 20);
    }
    // The first untouched player note in play, once one is.
    BoxBase* NextPlayerNote() {
        BoxBase* found = nullptr;
        // Picks the lowest note still above the line, which is the next to arrive, without relying
        // on the pool's order. The result is null if none turns up within the step limit.
        StepUntil([&] {
            for (const auto& ref : match()->boxSquarePool.usedObjects)
                if (auto* box = ref ? ref->GetComponent<BoxBase>() : nullptr)
                    if (!box->isOpponent && !box->isTouched && box->transform()->position().y > LineY()) {
                        if (!found || box->transform()->position().y < found->transform()->position().y) found = box;
                    }
            return found != nullptr;
        });
        return found;
    }

    int missEvents = 0;
};

TEST_F(HealthTest, AWrongPressAndAPassedNoteEachCostTheMissDamageAndBreakTheComboUntilAHitHeals) {
    GameController* m = Play();
    ASSERT_NE(m, nullptr);
    ASSERT_FLOAT_EQ(m->damageReceivedWhenMissNote, 2.0f) << "normal: the default miss damage";
    const float start = Health();
    // A combo is planted so that its fall to 0 shows.
    m->combo = 4;

    WrongPress(2);
    EXPECT_FLOAT_EQ(Health(), start - 2.0f);
    EXPECT_EQ(m->missCount, 1);
    EXPECT_EQ(m->matchRecorder().MissCount, 1);
    EXPECT_EQ(m->combo, 0);
    EXPECT_EQ(missEvents, 1);
    EXPECT_FLOAT_EQ(Vocals(), 0.0f);
    EXPECT_EQ(LeadIn().gameOverReason, GameOverReason::WRONG_NOTE);
    EXPECT_EQ(LeadIn().wrongTouchedLane, 2);
    EXPECT_TRUE(LaneDipped(2)) << "a wrong press plays the lane as a hit does";

    ASSERT_TRUE(StepUntilMissed());
    EXPECT_FLOAT_EQ(Health(), start - 4.0f);
    EXPECT_EQ(m->missCount, 2);
    EXPECT_EQ(missEvents, 2);
    EXPECT_EQ(LeadIn().gameOverReason, GameOverReason::MISS_NOTE);

    // The next note pressed on the line brings the vocals back and heals a unit.
    BoxBase* next = NextPlayerNote();
    ASSERT_NE(next, nullptr);
    // Waits until the note is at most 0.2 above the line, close enough for the PERFECT expected
    // below.
    ASSERT_TRUE(StepUntil([&] { return next->transform()->position().y <= LineY() + 0.2f; }));
    const int pulses = platform::Haptics::mediumImpactCount();
    FingerDown(1, next->transform()->position().x, LineY() - 1.0f);
    Step();
    EXPECT_TRUE(next->isTouched);
    EXPECT_EQ(next->rating, game::RatingKind::PERFECT);
    EXPECT_FLOAT_EQ(Vocals(), 1.0f);
    // Two misses took 4 and the hit gives 1 back, hence 3 below the start.
    EXPECT_FLOAT_EQ(Health(), start - 3.0f);
    EXPECT_EQ(platform::Haptics::mediumImpactCount(), pulses + 1);
    EXPECT_EQ(m->combo, 1);
}

TEST_F(HealthTest, WithTheGhostTapBoostAWrongPressOnlyPlaysTheLane) {
    game::GameModifiers::ghostTap = true;
    GameController* m = Play();
    ASSERT_NE(m, nullptr);
    const float start = Health();
    m->combo = 3;
    WrongPress(1);
    EXPECT_TRUE(LaneDipped(1));
    EXPECT_FLOAT_EQ(Health(), start);
    EXPECT_EQ(m->missCount, 0);
    EXPECT_EQ(m->combo, 3);
    EXPECT_EQ(missEvents, 0);
    EXPECT_EQ(LeadIn().gameOverReason, GameOverReason::NONE);
    // A passed note still costs health.
    ASSERT_TRUE(StepUntilMissed());
    EXPECT_FLOAT_EQ(Health(), start - 2.0f);
}

TEST_F(HealthTest, AMissDamageOfTwoPointSevenCostsTwoForAPassedNoteAndAWrongPress) {
    GameController* m = Play();
    ASSERT_NE(m, nullptr);
    // The fraction is dropped at each miss, not from the total: two misses cost 2 + 2 = 4, whereas
    // cutting the sum of 5.4 would give 5.
    m->damageReceivedWhenMissNote = 2.7f;
    const float start = Health();
    WrongPress(0);
    EXPECT_FLOAT_EQ(Health(), start - 2.0f);
    ASSERT_TRUE(StepUntilMissed());
    EXPECT_FLOAT_EQ(Health(), start - 4.0f);
}

TEST_F(HealthTest, DuringTheReviveInvincibilityOrUnderNotDieAMissCountsButCostsNoHealth) {
    // Each protection is tried by itself in a match of its own; IsUnDying reports the timed one
    // and not notDie.
    for (bool invincible : {true, false}) {
        SCOPED_TRACE(invincible ? "invincible" : "notDie");
        GameController* m = Play();
        ASSERT_NE(m, nullptr);
        if (invincible) m->invincibleUntil = 1000.0f;
        else GameController::notDie = true;
        EXPECT_EQ(m->IsUnDying(), invincible);
        const float start = Health();
        m->combo = 5;
        WrongPress(3);
        ASSERT_TRUE(StepUntilMissed());
        EXPECT_FLOAT_EQ(Health(), start);
        EXPECT_EQ(m->missCount, 2);
        EXPECT_EQ(m->combo, 0);
        EXPECT_EQ(missEvents, 2);
        EXPECT_FLOAT_EQ(Vocals(), 0.0f);
        // notDie is static and would carry over into whatever match comes next, and missEvents
        // belongs to the fixture, not to the match.
        GameController::notDie = false;
        missEvents = 0;
    }
}

TEST_F(HealthTest, OpponentHitsHurtDownToTheStagesFloorWhateverProtectsThePlayer) {
    GameController* m = Play("demo-nightdrive");
    ASSERT_NE(m, nullptr);
    game::MapData* stage = m->mapData.get();
    stage->enemyDamage = 5.0f;
    stage->minHPRemainWhenEnemyDamage = 10;
    m->bfDamageReceivedRatio = 0.5f;
    m->invincibleUntil = 1000.0f;
    GameController::notDie = true;
    // A hit costs 5 * 0.5 = 2.5, and 12 - 2.5 = 9.5 would pass the floor of 10, so the first hit
    // already shows the clamp. Both protections are on, yet the loss still happens.
    Bar().SetPlayerHealth(12.0f);
    ASSERT_TRUE(StepUntil([&] { return Health() < 12.0f; }, 60 * 20)) << "the opponent sings";
    EXPECT_FLOAT_EQ(Health(), 10.0f) << "2.5 a hit, never below the floor";
    EXPECT_EQ(m->missCount, 0);
}

TEST_F(HealthTest, AMissThatEmptiesTheBarStartsTheLossBeforeTheMissIsCounted) {
    GameController* m = Play();
    ASSERT_NE(m, nullptr);
    // Less than the miss damage of 2, so a single miss empties the bar.
    Bar().SetPlayerHealth(1.0f);
    // The counter and the state are copied inside the callback, because the order can't be told
    // once the miss has been counted. The vector's size also shows that onDie fires just once.
    std::vector<std::pair<int, GameState>> atDeath;
    Bar().onDie.AddListener([&] { atDeath.emplace_back(m->missCount, m->gameState); });
    m->combo = 2;
    ASSERT_TRUE(StepUntilMissed());
    ASSERT_EQ(atDeath.size(), 1u);
    EXPECT_EQ(atDeath[0].first, 0) << "the miss is counted after the loss started";
    EXPECT_EQ(atDeath[0].second, GameState::GAME_OVER);
    EXPECT_EQ(m->missCount, 1);
    EXPECT_EQ(m->combo, 0);
    EXPECT_EQ(LeadIn().gameOverReason, GameOverReason::MISS_NOTE);
}

}  // namespace
