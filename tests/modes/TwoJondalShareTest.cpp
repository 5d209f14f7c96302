// The two-player health share: the records, the pair's share and verdict, and the split bar's
// icons and texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "modes/duel/TwoJondalGamePlay.h"
#include "modes/duel/TwoJondalHealthBar.h"
#include "modes/duel/TwoJondalMatchRecorder.h"
#include "tests/support/EngineTest.h"

namespace {

using game::RatingKind;
using game::TwoJondalGamePlay;
using game::TwoJondalPlayer;

// What one player did: the side's size, then hits (units and rating) and wrong taps.
struct Side {
    // Units and notes are separate sizes because a note can be worth more than one unit. S gives
    // both the same value, which fits single notes.
    int totalNotes = 10;
    int noteCount = 10;
    std::vector<std::pair<int, RatingKind>> hits;
    int wrongTaps = 0;
};

// A side of `notes` single notes.
Side S(int notes, std::vector<std::pair<int, RatingKind>> hits = {}, int wrongTaps = 0) {
    return Side{notes, notes, std::move(hits), wrongTaps};
}

// Builds a record by replaying the side through the player's own methods, hits first and wrong
// taps after, so derived figures come from the real arithmetic.
std::unique_ptr<TwoJondalPlayer> Played(const Side& side, const char* number) {
    auto p = std::make_unique<TwoJondalPlayer>(std::string("Player ") + number, std::string("P") + number,
                                               side.totalNotes, side.noteCount, nullptr);
    for (const auto& [units, rating] : side.hits) p->AddPlayerHit(units, rating);
    for (int i = 0; i < side.wrongTaps; ++i) p->AddPlayerMiss();
    return p;
}

// The pair takes ownership of both records through their unique pointers, so a test reads them
// through the pair from then on.
TwoJondalGamePlay Match(const Side& first, const Side& second) {
    return TwoJondalGamePlay(Played(first, "1"), Played(second, "2"));
}

// `n` must not be negative: the cast to size_t would turn it into an enormous count.
std::vector<std::pair<int, RatingKind>> Times(int n, int units, RatingKind rating) {
    return std::vector<std::pair<int, RatingKind>>(static_cast<size_t>(n), {units, rating});
}

// Adds nothing to EngineTest; it gives these tests a suite name of their own.
class TwoJondalShareTest : public testing_support::EngineTest {};

TEST_F(TwoJondalShareTest, TheShareIsKeptToTwoDecimalsAndDecidesTheWinner) {
    struct Row {
        const char* what;
        Side first, second;
        float share;
        int result;
    };
    // For these single-note sides each player starts at 50, and a hit unit moves 200 / notes from
    // the other side to the hitter's. On top comes a bonus in steps of 50 / notes: three for a
    // perfect, one for a cool, none for a bad. The share is the first player's part of the sum,
    // rounded to two decimals with halves going to the even digit.
    const Row rows[] = {
        {"equal sides, no input", S(10), S(10), 0.5f, TwoJondalGamePlay::kDraw},
        // 50 + 20 against 50 - 20, and 3 x 5 of bonus: 85 / 115.
        {"one perfect on a single note", S(10, Times(1, 1, RatingKind::PERFECT)), S(10), 0.74f,
         TwoJondalGamePlay::kFirstWins},
        // 12.5 / 100 exactly: a half, to the even digit.
        {"0.125 goes down to 0.12", S(16), S(16, Times(3, 1, RatingKind::BAD)), 0.12f,
         TwoJondalGamePlay::kSecondWins},
        {"0.375 goes up to 0.38", S(16), S(16, Times(1, 1, RatingKind::BAD)), 0.38f,
         TwoJondalGamePlay::kSecondWins},
        // 50.25 / 100.05 = 0.50225: ahead, but a draw once kept to two decimals.
        {"a lead too small to show is a draw", S(1000, Times(1, 1, RatingKind::COOL)), S(1000), 0.5f,
         TwoJondalGamePlay::kDraw},
        {"wrong taps past every hit clamp at 0", S(1, {}, 3), S(10), 0.0f, TwoJondalGamePlay::kSecondWins},
        {"all of a side against nothing", S(4, Times(4, 1, RatingKind::PERFECT)), S(4, {}, 4), 1.0f,
         TwoJondalGamePlay::kFirstWins},
        {"a side without notes keeps a draw", S(0), S(10, Times(5, 1, RatingKind::PERFECT)), 0.5f,
         TwoJondalGamePlay::kDraw},
        {"the other side without notes too", S(10, Times(5, 1, RatingKind::PERFECT)), S(0), 0.5f,
         TwoJondalGamePlay::kDraw},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TwoJondalGamePlay play = Match(row.first, row.second);
        // kDraw is also the value before a decision, so a caller that reads Result too early
        // cannot tell an open match from a drawn one.
        EXPECT_EQ(play.Result(), TwoJondalGamePlay::kDraw) << "undecided until the end";
        EXPECT_FLOAT_EQ(play.GetFirstPlayerHealth(), row.share);
        // The verdict uses the rounded share, so it agrees with the number on display: 0.50225 is
        // kept as 0.50 and is a draw. The call returns the verdict and also stores it, which the
        // next line checks.
        EXPECT_EQ(play.DecideWinner(), row.result);
        EXPECT_EQ(play.Result(), row.result);
    }
}

TEST_F(TwoJondalShareTest, ASideWithoutNotesIsWorthNothingRatherThanInfinitelyMuch) {
    // Dividing by zero notes in floating point would give infinity, which would then spread into
    // the share. Both per-note values have to be 0 instead.
    TwoJondalPlayer empty("Player 2", "P2", 0, 0, nullptr);
    EXPECT_EQ(empty.NoteScore(), 0.0f);
    EXPECT_EQ(empty.PerfectWeight(), 0.0f);
    // A hit on an empty side is still accepted, so the percentages meet 1 / 0 and must come out as
    // 0 as well.
    empty.AddPlayerHit(1, RatingKind::PERFECT);
    EXPECT_EQ(empty.Accuracy(), 0.0f);
    EXPECT_EQ(empty.PerfectPercent(), 0.0f);
}

TEST_F(TwoJondalShareTest, ARecordCountsItsRatingsAndShowsItsFiguresWithRealDivision) {
    TwoJondalPlayer p("Player 1", "P1", 16, 16, nullptr);
    // Sixteen notes give 200 / 16 = 12.5 per unit and 50 / 16 = 3.125 per bonus step.
    EXPECT_EQ(p.NoteScore(), 12.5f);
    EXPECT_EQ(p.PerfectWeight(), 3.125f);
    p.AddPlayerHit(1, RatingKind::PERFECT);
    // Two units in one hit: Hits grows by 2, while GoodCount grows by 1.
    p.AddPlayerHit(2, RatingKind::GOOD);
    p.AddPlayerHit(1, RatingKind::COOL);
    p.AddPlayerHit(1, RatingKind::BAD);
    // A value outside the enumeration has to pass through without touching a rating counter or the
    // score.
    p.AddPlayerHit(1, static_cast<RatingKind>(7));  // no such rating: units only
    p.AddPlayerMiss();
    // Units 1 + 2 + 1 + 1 + 1 make 6, less one wrong tap.
    EXPECT_EQ(p.Hits(), 5);
    EXPECT_EQ(p.Misses(), 1);
    EXPECT_EQ(p.PerfectCount(), 1);
    EXPECT_EQ(p.GoodCount(), 1);
    EXPECT_EQ(p.CoolCount(), 1);
    EXPECT_EQ(p.BadCount(), 1);
    // Points go by hit and not by unit: perfect 3, good 2, cool 1, bad 0. The two-unit good
    // therefore adds 2, not 4.
    EXPECT_EQ(p.Score(), 3 + 2 + 1);
    // 5 of 16 units is 31.25 percent; integer division would have shown 0.
    EXPECT_FLOAT_EQ(p.Accuracy(), 31.25f);
    EXPECT_FLOAT_EQ(p.PerfectPercent(), 6.25f) << "1 of 16";
    EXPECT_EQ(p.ToString(), "miss: 1, hit: 5, perfect: 1, total notes: 16, note score: 12.5");
    EXPECT_EQ(p.Name(), "Player 1");
    EXPECT_EQ(p.Tag(), "P1");
    EXPECT_EQ(p.Id().size(), 36u);
    // Two records with equal names, tags and sizes still get different ids, so an id identifies
    // one record and not a player.
    EXPECT_NE(p.Id(), TwoJondalPlayer("Player 1", "P1", 16, 16, nullptr).Id());

    // Hits itself is not clamped: 5 - 9 = -4. The floor at 0 applies to the accuracy shown, so
    // code reading Hits must expect negatives.
    for (int i = 0; i < 9; ++i) p.AddPlayerMiss();
    EXPECT_EQ(p.Hits(), -4);
    EXPECT_EQ(p.Accuracy(), 0.0f) << "below zero hits show as 0";
}

TEST_F(TwoJondalShareTest, TheMatchRecordIsAlwaysOfTheTwoPlayerMode) {
    game::TwoJondalMatchRecorder record;
    // The setter accepts another mode without complaint and has no effect on what the getter
    // reports.
    record.SetGameMode(game::GameMode::FreePlay);
    EXPECT_EQ(record.GetGameMode(), game::GameMode::TwoJondal);
}

// The split bar on a stage whose characters have a normal and a defeated icon each.
class TwoJondalHealthBarTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto texture = engine::Texture2D::Create(4, 4);
        // Each call makes a new sprite over the shared texture, so the four icons are different
        // pointers and the tests can tell exactly which one is shown.
        auto sprite = [&] { return engine::Sprite::Create(texture, {0, 0, 4, 4}); };
        mine = MakeCharacter("Mine", sprite(), sprite());
        theirs = MakeCharacter("Theirs", sprite(), sprite());
        auto* root = engine::GameObject::Create("Match");
        auto* match = root->AddComponent<game::GameController>();
        // The bar gets to the characters through GameStatic, its game controller and that
        // controller's stage, so this whole chain has to be in place.
        root->AddComponent<game::GameStatic>()->gameController = match;
        auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
        stage->myPlayer = mine;
        stage->opPlayer = theirs;
        match->mapData = stage;
        auto* barGo = engine::GameObject::Create("Bar");
        bar = barGo->AddComponent<game::TwoJondalHealthBar>();
        bar->myIcon = engine::GameObject::Create("MyIcon")->AddComponent<engine::Image>();
        bar->opIcon = engine::GameObject::Create("OpIcon")->AddComponent<engine::Image>();
        bar->txtPlayerHealth = engine::GameObject::Create("Mine")->AddComponent<engine::Text>();
        bar->txtOpponentHealth = engine::GameObject::Create("Theirs")->AddComponent<engine::Text>();
        // The bar's first frame writes the opening texts, so the stage and the bar's own parts are
        // wired before it runs.
        Step();
    }
    // Takes the sprites by value and moves them in, so the character shares ownership of both
    // icons.
    static game::Character* MakeCharacter(const char* name, std::shared_ptr<engine::Sprite> icon,
                                          std::shared_ptr<engine::Sprite> die) {
        auto* c = engine::GameObject::Create(name)->AddComponent<game::Character>();
        c->icon = std::move(icon);
        c->iconDie = std::move(die);
        return c;
    }
    game::Character* mine = nullptr;
    game::Character* theirs = nullptr;
    game::TwoJondalHealthBar* bar = nullptr;
};

TEST_F(TwoJondalHealthBarTest, TheIconsShowWhoIsLosingAndTheTextsAddUpToOne) {
    EXPECT_EQ(bar->txtPlayerHealth->text, "0.50") << "before the first hit";
    EXPECT_EQ(bar->txtOpponentHealth->text, "0.50");
    struct Row {
        float share;
        bool firstDefeated, secondDefeated;
        const char* mine;
        const char* theirs;
    };
    // The defeated icon appears at 0.25 and below for the first player and at 0.75 and above for
    // the second; 0.26 and 0.74 are both normal. Since those rows follow a defeat, they also show
    // the icon changing back. The 0.125 row is written as 0.12 and 0.88, which still add up to 1.
    const Row rows[] = {
        {0.5f, false, false, "0.50", "0.50"},  {0.25f, true, false, "0.25", "0.75"},
        {0.26f, false, false, "0.26", "0.74"}, {0.75f, false, true, "0.75", "0.25"},
        {0.74f, false, false, "0.74", "0.26"}, {0.0f, true, false, "0.00", "1.00"},
        {1.0f, false, true, "1.00", "0.00"},   {0.125f, true, false, "0.12", "0.88"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.share);
        bar->UpdateBar(row.share);
        EXPECT_EQ(bar->myIcon->sprite, row.firstDefeated ? mine->iconDie : mine->icon);
        EXPECT_EQ(bar->opIcon->sprite, row.secondDefeated ? theirs->iconDie : theirs->icon);
        EXPECT_EQ(bar->txtPlayerHealth->text, row.mine);
        EXPECT_EQ(bar->txtOpponentHealth->text, row.theirs);
    }
}

TEST_F(TwoJondalHealthBarTest, TheMatchsHealthChangesNeverMoveIt) {
    // The calls inherited from the ordinary health bar must do nothing here, as this bar shows a
    // share passed to UpdateBar. Had the first Decrease worked, 10 less 100 would be plain to see.
    bar->currentHealth = 10.0f;
    bar->Decrease(100.0f);
    bar->Decrease(100.0f, 0);
    bar->Increase(5);
    EXPECT_EQ(bar->currentHealth, 10.0f);
}

TEST_F(TwoJondalHealthBarTest, WithoutAStageOnlyTheFillMovesAndTheTextsStay) {
    // The stage goes away after SetUp's frame, so the text is still the opening "0.50" and not
    // "0.90".
    game::GameStatic::ins->gameController->mapData = nullptr;
    bar->UpdateBar(0.9f);
    EXPECT_EQ(bar->txtPlayerHealth->text, "0.50");
}

}  // namespace
