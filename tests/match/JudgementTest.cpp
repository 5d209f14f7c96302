// Presses on notes held at known heights around the tap line (y -2.9) of a match without a song:
// the rating windows and the judge scale, the combo and the PERFECT bonus, the timing text and the
// pooled rating pop-up, and the accuracy and top-percent figures.

#include <gtest/gtest.h>

#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/RatingTextPrefabs.h"
#include "content/prefabs/StagePrefabs.h"
#include "core/GameConfig.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "presentation/ratings/TextScoreBonusEffect.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::GameController;
using game::RatingKind;
using testing_support::BareMatch;

// Spawns notes by hand, places them at chosen heights, presses their lanes and reads the rating,
// score, text and counters that follow. The fixture supplies what the bare match lacks: a world
// root, the rating text's prefab and the playing state. PressAt joins Note and Tap for tests that
// need just the rating, while the timing test calls them separately so that it can set the song
// clock in between. The accuracy test presses nothing and writes the counters directly.
constexpr float kLine = content::kTapLineY;

class JudgementTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        bare = BareMatch::Make();
        m = bare.match;
        m->worldGame = engine::GameObject::Create("WorldGame");
        if (engine::GameObject* rating = engine::Resources::LoadPrefab(content::RatingTextPrefabs::kTextScoreBonus))
            m->defaultTextScoreBonusEffect = rating->GetComponent<game::TextScoreBonusEffect>();
        // No song is there to start the match, so the playing state is set by hand once a first
        // frame has run.
        Step();
        m->gameState = game::GameState::PLAYING;
    }

    // A player's short note in `lane`, its head `above` the tap line (below when negative), due at
    // chart time `time`.
    BoxBase* Note(int lane, float above, float time = 0.0f) {
        BoxBase* box = m->SpawnBox(time, 1, 0.0f, 1.0f, game::GameConfig::boxSize, true, lane, 0, true, "", 0);
        // Replaces the height that spawning gave the note, so its place and its chart time can be
        // set independently: a note may lie on the line while the clock says it is early or late.
        box->transform()->SetLocalPosition({content::LaneX(lane), kLine + above, 0});
        return box;
    }

    void Tap(int lane) {
        Step();  // new notes settle before the finger comes
        FingerDown(0, content::LaneX(lane), kLine - 1.0f);
        Step();
        // The release gets its own frame, so the next Tap can begin a new touch with the same
        // finger id.
        FingerUp(0, content::LaneX(lane), kLine - 1.0f);
        Step();
    }

    RatingKind PressAt(int lane, float above) {
        BoxBase* box = Note(lane, above);
        Tap(lane);
        // Without this check a press that missed the note would pass off the box's unset rating as
        // a result.
        EXPECT_TRUE(box->isTouched) << above;
        return box->rating;
    }

    // The rating pop-ups made so far, in play or back in the pool.
    size_t RatingTexts() const {
        // Counting both lists makes the sum grow only when a new text is made; one moving between
        // play and pool leaves it unchanged.
        return m->textTouchEffPool.usedObjects.size() + m->textTouchEffPool.freeObjects.size();
    }
    game::TextScoreBonusEffect* LastRatingText() const {
        const auto& used = m->textTouchEffPool.usedObjects;
        // Takes the last entry in use as the newest, so it has to be read before the pop-up ends
        // and goes back.
        return used.empty() ? nullptr : used.back()->GetComponent<game::TextScoreBonusEffect>();
    }

    BareMatch bare;
    GameController* m = nullptr;
};

TEST_F(JudgementTest, RatingWindowsAreMultiplesOfTheJudgeScaleWithInclusiveBounds) {
    const float base = m->baseSpeed;
    struct Case {
        float speed;  // times the base speed
        float above;  // the note's head above the line when pressed
        RatingKind rating;
    };
    // At scale 1 PERFECT ends at 0.5, GOOD at 0.75 and COOL at 0.9, on both sides of the line. At
    // half speed COOL ends at 0.45, so 0.46 is BAD; at triple speed the scale stops at 2 and COOL
    // ends at 1.8.
    const Case cases[] = {
        {1.0f, 0.0f, RatingKind::PERFECT},       {1.0f, 0.5f, RatingKind::PERFECT},
        {1.0f, -0.5f, RatingKind::PERFECT},      {1.0f, 0.51f, RatingKind::GOOD},
        {1.0f, -0.51f, RatingKind::GOOD},        {1.0f, 0.75f, RatingKind::GOOD},
        {1.0f, 0.76f, RatingKind::COOL},         {1.0f, -0.9f, RatingKind::COOL},
        {1.0f, 0.91f, RatingKind::BAD},          {1.0f, -1.2f, RatingKind::BAD},
        // Slower notes narrow every window in proportion...
        {0.5f, 0.25f, RatingKind::PERFECT},      {0.5f, 0.26f, RatingKind::GOOD},
        {0.5f, -0.45f, RatingKind::COOL},        {0.5f, 0.46f, RatingKind::BAD},
        // ...faster ones widen them, up to twice the base size.
        {2.0f, 1.0f, RatingKind::PERFECT},       {2.0f, 1.01f, RatingKind::GOOD},
        {3.0f, 0.9f * 2.0f, RatingKind::COOL},   {3.0f, -0.9f * 2.0f, RatingKind::COOL},
        {3.0f, 1.81f, RatingKind::BAD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed x" << c.speed << ", " << c.above << " above the line");
        m->boxSpeed = base * c.speed;
        EXPECT_FLOAT_EQ(m->GetJudgeScale(), std::min(2.0f, c.speed));
        EXPECT_EQ(PressAt(1, c.above), c.rating);
        // Every case uses lane 1, so the spent note is removed before the next one is placed
        // there.
        m->ClearPools(true);
    }
}

TEST_F(JudgementTest, EveryRatingCountsAndRaisesTheComboUntilAMissBreaksIt) {
    // At 1.2 below the line the press is outside the COOL window of 0.9, yet still a hit that adds
    // to the combo.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(PressAt(i % 4, -1.2f), RatingKind::BAD);
    EXPECT_EQ(m->badCount, 10);
    EXPECT_EQ(m->combo, 10);
    EXPECT_EQ(m->score, 10 * 2) << "a BAD short note scores only the difficulty number (normal: 1) and 1";
    // The PERFECT bonus grows with the combo, here 10 + 2; the other ratings give a fixed amount.
    EXPECT_EQ(m->GetScoreTouchedBonus(RatingKind::PERFECT), 12);
    EXPECT_EQ(m->GetScoreTouchedBonus(RatingKind::GOOD), 2);
    EXPECT_EQ(m->GetScoreTouchedBonus(RatingKind::COOL), 1);
    EXPECT_EQ(m->GetScoreTouchedBonus(RatingKind::BAD), 0);

    // The next press raises the combo before its touch ends and reads the bonus.
    const int before = m->score;
    EXPECT_EQ(PressAt(2, 0.0f), RatingKind::PERFECT);
    EXPECT_EQ(m->combo, 11);
    // The combo is already 11 when the bonus is read: 13, plus the difficulty's 1 and the 1 each
    // note gives, makes 15. Reading it before the raise would make 14.
    EXPECT_EQ(m->score - before, (11 + 2) + 1 + 1);
    EXPECT_EQ(m->matchRecorder().Score, m->score);
    EXPECT_EQ(m->matchRecorder().PerfectCount, 1);
    EXPECT_EQ(PressAt(3, 0.6f), RatingKind::GOOD);
    EXPECT_EQ(PressAt(0, 0.8f), RatingKind::COOL);
    EXPECT_EQ(m->combo, 13);
    EXPECT_EQ(m->matchRecorder().GoodCount, 1);
    EXPECT_EQ(m->matchRecorder().CoolCount, 1);

    // Clears the notes left by earlier presses, so that the tap finds nothing and counts as a
    // miss.
    m->ClearPools(true);
    Tap(1);  // an empty lane
    EXPECT_EQ(m->missCount, 1);
    EXPECT_EQ(m->combo, 0);
    EXPECT_EQ(m->matchRecorder().MissCount, 1);
    EXPECT_EQ(PressAt(1, 0.0f), RatingKind::PERFECT);
    EXPECT_EQ(m->combo, 1);
}

TEST_F(JudgementTest, TheTimingTextIsTheMillisecondsTruncatedToTwoDecimals) {
    // Digits are cut toward zero, not rounded: -19.9999 ms reads -19.99, not -20. Trailing zeros
    // go too, and a tiny negative offset reads 0 without a minus sign.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.0123456f, "12.34ms"}, {-0.005f, "-5ms"}, {0.0f, "0ms"},           {0.0000049f, "0ms"},
                 {-0.0000049f, "0ms"},    {-0.0199999f, "-19.99ms"}, {1.5f, "1500ms"}, {120.0f, "120000ms"}};
    for (const auto& c : cases) EXPECT_EQ(GameController::OffsetText(c.seconds), c.text) << c.seconds;

    // A press measures the song clock against the note's time on the line.
    const float due = 5.0f + GameController::NoteArrivalOffset();
    Note(2, 0.0f, 5.0f);
    // The clock stays where it is put while Tap runs its frames, so the measured offset is exactly
    // the one set here.
    bare.player->time = due;
    Tap(2);
    ASSERT_NE(LastRatingText(), nullptr);
    EXPECT_EQ(LastRatingText()->mainText->text, "0ms");
    Note(2, 0.0f, 5.0f);
    bare.player->time = due + 0.0123456f;
    Tap(2);
    EXPECT_EQ(LastRatingText()->mainText->text, "12.34ms") << "late is positive";
    Note(3, 0.0f, 5.0f);
    bare.player->time = due - 0.042155f;
    Tap(3);
    EXPECT_EQ(LastRatingText()->mainText->text, "-42.15ms");
}

TEST_F(JudgementTest, EachHitShowsAPooledRatingTextThatComesBackForALaterHit) {
    PressAt(0, 0.0f);
    ASSERT_EQ(RatingTexts(), 1u);
    game::TextScoreBonusEffect* first = LastRatingText();
    ASSERT_NE(first, nullptr);
    engine::Transform* t = first->transform();
    EXPECT_EQ(t->parent(), m->worldGame->transform());
    EXPECT_NEAR(t->position().y, -2.0f, 1e-5f);
    EXPECT_NEAR(t->localScale().x, 1.3f, 1e-5f);
    EXPECT_EQ(first->pool, &m->textTouchEffPool);
    EXPECT_EQ(m->ratingTextOrder, 121);
    EXPECT_EQ(first->gTextPerfect->GetComponent<engine::SpriteRenderer>()->sortingOrder, 121);

    PressAt(1, 0.6f);  // while the first still plays: a second text
    EXPECT_EQ(RatingTexts(), 2u);
    // Longer than the pop-up plays. Without such a wait between the later hits, a text would still
    // be in use and the pool would have to make another.
    StepSeconds(1.1);
    EXPECT_EQ(m->textTouchEffPool.freeObjects.size(), 2u) << "both went back when their pop-up ended";
    for (int i = 0; i < 5; ++i) {
        PressAt(i % 4, 0.0f);
        StepSeconds(1.1);
    }
    EXPECT_EQ(RatingTexts(), 2u) << "later hits reuse them";
    // The first hit left the order at 121 and six more raise it by one each, so a reused text
    // takes a new order too.
    EXPECT_EQ(m->ratingTextOrder, 127);
}

TEST_F(JudgementTest, AccuracyWeighsTheRatingsAndTopPercentStaysWithinOneToNinetyNine) {
    // A PERFECT weighs 1, a GOOD 0.75 and a miss 0, averaged over the rated notes: three PERFECT,
    // one GOOD and one miss give 3.75 / 5 = 75.
    const struct {
        int perfect, good, cool, bad, miss, passed;
        float accuracy;
        float perfectPercent;
        int top;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 100.0f, 0.0f, 1},     // nothing rated: 200 - 200 - 0
        {3, 1, 0, 0, 1, 0, 75.0f, 0.0f, 50},
        {2, 1, 0, 0, 0, 3, 91.66f, 66.66f, 1},  // truncated to two decimals
        {1, 0, 1, 1, 0, 3, 58.33f, 33.33f, 66},
        {9, 0, 0, 0, 1, 18, 90.0f, 50.0f, 1},   // 200 - 180 - 25 = -5
        {4, 0, 0, 0, 6, 10, 40.0f, 40.0f, 99},  // 200 - 80 - 20 = 100
        {4, 0, 0, 0, 6, 0, 40.0f, 0.0f, 99},    // 120
        {5, 0, 0, 0, 5, 10, 50.0f, 50.0f, 75},
        {10, 0, 0, 0, 0, 10, 100.0f, 100.0f, 1},  // flawless: -50
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perfect << "/" << c.good << "/" << c.cool << "/" << c.bad << "/" << c.miss);
        m->perfectCount = c.perfect;
        m->goodCount = c.good;
        m->coolCount = c.cool;
        m->badCount = c.bad;
        m->missCount = c.miss;
        m->passedPlayerNoteCount = c.passed;
        EXPECT_FLOAT_EQ(m->GetAccuracy(), c.accuracy);
        // Divides by the passed notes, not the rated ones: 9 of 18 is 50. With none passed the
        // result is 0, whatever the PERFECT count.
        EXPECT_FLOAT_EQ(m->GetPerfectPercent(), c.perfectPercent);
        // 200 less twice the accuracy and half the perfect percent, cut to a whole number and
        // clamped: 200 - 116.66 - 16.67 is about 66.67 and gives 66.
        EXPECT_EQ(m->GetTopPercent(), c.top);
    }
}

}  // namespace
