// The two-player match and the note-up match on their real scenes, with notes placed by hand while
// the match is held (paused, so nothing scrolls or spawns behind the test's back): which stream a
// touch serves, whose record a hit or a wrong tap moves, the forgiven wrong tap, the records of
// each side choice, the hand-over, the tap areas' drawing orders and the button groups.

#include <gtest/gtest.h>

#include <string>

#include "chart/HealthBar.h"
#include "chart/MusicController.h"
#include "content/prefabs/NotePrefabs.h"
#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/duel/TwoJondalGameController.h"
#include "modes/noteup/DTUGameController.h"
#include "modes/taparea/TapAreaController.h"
#include "modes/taparea/TapAreaGroupButton.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::GameMode;

// Adds two steps to the match fixture: Open brings up a mode's scene and freezes it, Place puts a
// note at a known distance from its line. Tests then call the match's methods directly on that
// still board.
class ModeMatchTest : public testing_support::MatchTest {
  protected:
    // The song's match in the mode, played up to PLAYING and then held.
    template <class Match>
    Match* Open(GameMode mode, bool selectsPlayer1 = true) {
        // The choice is read while the level loads, so it is made before.
        if (!game::LevelController::ins) {
            // Components made inside the scope start up when it closes, so the song data is
            // already assigned by then.
            engine::ConstructionScope scope;
            auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
            level->songData = engine::Resources::Load<game::SongData>("SongData");
        }
        // Set on every Open, because a LevelController kept from an earlier Open in the same test
        // still holds the earlier choice.
        game::LevelController::ins->isSelectPlayer1 = selectsPlayer1;
        OpenMatch("demo-sunrise", game::Difficulty::normal, mode);
        if (!StepToPlaying()) return nullptr;
        // Gives null when the scene's match is of another type. Callers assert on the result
        // before they use it.
        auto* m = dynamic_cast<Match*>(match());
        if (!m) return nullptr;
        m->gameState = game::GameState::PAUSE;
        // Notes spawned on the way to PLAYING are removed once the match is held, so the notes a
        // test meets are the ones it placed.
        m->ClearPools(false);
        return m;
    }

    // A single note of a chart side in a lane, its head `fromLine` past its line towards where it
    // comes from (positive: not there yet).
    static BoxBase* Place(game::GameController& m, bool player, int lane, float fromLine) {
        BoxBase* box = m.SpawnBox(0.0f, 1, 0.0f, 1.0f, game::GameConfig::boxSize, player, lane, 0, true, "", 0);
        const float lineY = m.GetPerfectArea(box->isNoteDownToUp)->position().y;
        // The sign follows the direction of travel: with fromLine 1 a rising note sits one unit
        // below its line and a falling one a unit above. Negative values put the note past the
        // line.
        const float y = box->isNoteDownToUp ? lineY - fromLine : lineY + fromLine;
        engine::Transform* parent = box->transform()->parent();
        // The container may have scrolled, so the world height is made local by taking off the
        // parent's height: y 2 under a parent at 5 becomes -3.
        const float parentY = parent ? parent->position().y : 0.0f;
        box->transform()->SetLocalPosition({content::LaneX(lane), y - parentY, 0});
        return box;
    }
};

TEST_F(ModeMatchTest, EachHalfServesItsOwnStreamAtItsLinesHeight) {
    auto* m = Open<game::TwoJondalGameController>(GameMode::TwoJondal);
    ASSERT_NE(m, nullptr);
    // Both notes share lane 1 and sit on their own lines, so the finger's height is all that can
    // tell the two streams apart.
    BoxBase* falling = Place(*m, true, 1, 0.0f);
    BoxBase* rising = Place(*m, false, 1, 0.0f);
    ASSERT_FALSE(falling->isNoteDownToUp);
    ASSERT_TRUE(rising->isNoteDownToUp);
    EXPECT_EQ(falling->transform()->parent(), m->boxsContainer->transform());
    EXPECT_EQ(rising->transform()->parent(), m->boxsContainer2->transform());
    struct Row {
        float fingerY;
        BoxBase* found;
    };
    // Height 0 belongs to the upper half: -0.01 still finds the falling note, 0.0 already finds
    // the rising one. The far values show that the distance to the line does not matter.
    for (const Row& row : {Row{-0.01f, falling}, Row{-5.0f, falling}, Row{0.0f, rising}, Row{5.5f, rising}}) {
        SCOPED_TRACE(row.fingerY);
        const auto& found = m->getBoxTouched({content::LaneX(1) + 0.7f, row.fingerY, 0}, false, false);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front(), row.found);
    }
    // The last argument asks for the strict reach: 0.8 from the lane's centre is outside it, while
    // the rows above were found at 0.7 without it.
    EXPECT_TRUE(m->getBoxTouched({content::LaneX(1) + 0.8f, 1.0f, 0}, false, true).empty())
        << "beyond the strict lane reach while holding";
}

TEST_F(ModeMatchTest, AHitOrAWrongTapMovesTheRecordOfTheHalfsPlayer) {
    // The side choice swaps which player owns the falling stream, so the same taps must land on
    // the other record in the second round.
    for (bool selectsPlayer1 : {true, false}) {
        SCOPED_TRACE(selectsPlayer1);
        auto* m = Open<game::TwoJondalGameController>(GameMode::TwoJondal, selectsPlayer1);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->twoJondalGamePlay);
        // "First" is the side that was picked, not player number one: with player 1 not selected
        // the first record is named "Player 2".
        game::ITwoJondalPlayer& first = m->twoJondalGamePlay->FirstPlayer();
        game::ITwoJondalPlayer& second = m->twoJondalGamePlay->SecondPlayer();
        EXPECT_EQ(first.Name(), selectsPlayer1 ? "Player 1" : "Player 2");
        EXPECT_EQ(first.Tag(), selectsPlayer1 ? "P1" : "P2");
        // The detail is asked for the picked side, so its "my" figures belong to the first player
        // and its "op" figures to the second. TotalNotes is compared with touch units, NoteCount
        // with notes.
        const game::SongDetail detail = m->musicController->GetSongDetail(selectsPlayer1 ? 0 : 1, m->boxSpeed);
        EXPECT_EQ(first.TotalNotes(), detail.myTouchUnits);
        EXPECT_EQ(second.NoteCount(), detail.opNoteCount);

        // The lower half's wrong tap is the player of the falling stream's.
        game::ITwoJondalPlayer& lowerPlayer = selectsPlayer1 ? first : second;
        game::ITwoJondalPlayer& upperPlayer = selectsPlayer1 ? second : first;
        m->HandleEmptyTap({content::LaneX(2), -2.0f}, {});
        EXPECT_EQ(lowerPlayer.Misses(), 1);
        // A wrong tap at height exactly 0 is charged to the upper half, the same border that
        // touches use.
        m->HandleEmptyTap({content::LaneX(2), 0.0f}, {});
        EXPECT_EQ(upperPlayer.Misses(), 1);

        // The rising stream is the chart's opponent side when player 1 is picked and the player's
        // side otherwise, hence the negated flag; the assertion below confirms the direction.
        BoxBase* rising = Place(*m, !selectsPlayer1, 0, 0.0f);
        ASSERT_TRUE(rising->isNoteDownToUp);
        m->PressBox(rising, 0, {}, {});
        EXPECT_EQ(upperPlayer.PerfectCount(), 1);
        // Hits is a balance: the wrong tap took one unit and the hit gave one, 1 - 1 = 0.
        // PerfectCount is not reduced by wrong taps and stays at 1.
        EXPECT_EQ(upperPlayer.Hits(), 0) << "one unit, less the wrong tap";
        EXPECT_EQ(lowerPlayer.PerfectCount(), 0);
        // The first player leads exactly when the rising stream is theirs.
        EXPECT_EQ(m->twoJondalGamePlay->GetFirstPlayerHealth() > 0.5f, !selectsPlayer1);
    }
}

TEST_F(ModeMatchTest, AWrongTapRightAfterAPassedNoteOfThatHalfIsForgiven) {
    auto* m = Open<game::TwoJondalGameController>(GameMode::TwoJondal);
    ASSERT_NE(m, nullptr);
    // The negative distance carries a rising note beyond its line by its own size plus 2, far
    // enough to count as passed.
    BoxBase* passed = Place(*m, false, 3, -(game::GameConfig::boxSize + 2.0f));
    ASSERT_TRUE(m->IsBoxPassTouchArea(passed));
    // The argument picks the stream: true asks about the rising notes, false about the falling
    // ones.
    EXPECT_TRUE(m->HasMissedBoxPastTapArea(true));
    EXPECT_FALSE(m->HasMissedBoxPastTapArea(false));
    // The tap is in lane 0 and the passed note in lane 3, so the pardon covers the whole half and
    // not just the note's lane.
    m->HandleEmptyTap({content::LaneX(0), 3.0f}, {});
    EXPECT_EQ(m->twoJondalGamePlay->SecondPlayer().Misses(), 0);
    // The lower half has no passed note, so the same kind of tap is charged there. The pardon does
    // not cross the middle.
    m->HandleEmptyTap({content::LaneX(0), -3.0f}, {});
    EXPECT_EQ(m->twoJondalGamePlay->FirstPlayer().Misses(), 1);
}

TEST_F(ModeMatchTest, TheEndLeavesTheHandOversResultAsItWas) {
    auto* m = Open<game::TwoJondalGameController>(GameMode::TwoJondal);
    ASSERT_NE(m, nullptr);
    game::DataTransaction* handover = game::DataTransaction::Instance();
    // A value opposite to the one stored next, so a StoreResult that wrote to the hand-over would
    // turn LOSE into WIN.
    handover->gameResult = game::GameResultKind::LOSE;
    m->StoreResult(game::GameResultKind::WIN);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::LOSE);
}

TEST_F(ModeMatchTest, AHealthBarThatIsNotTheSplitBarIsSaidOnceAndSkipped) {
    auto* m = Open<game::TwoJondalGameController>(GameMode::TwoJondal);
    ASSERT_NE(m, nullptr);
    auto* plain = engine::GameObject::Create("PlainBar")->AddComponent<game::HealthBar>();
    m->healthBar = plain;
    // Errors are counted from here, so anything logged while the match was opening does not
    // matter.
    const int before = logs->Count(engine::LogLevel::Error);
    m->UpdateTwoJondalHealthBar();
    // A missed press also reaches the health bar. The first call has already reported the wrong
    // type, so this one must stay silent and the count rises by one, not two.
    m->MissPressButton(1, false);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), before + 1);
}

TEST_F(ModeMatchTest, EachModeMovesItsOwnTapAreasToItsDrawingOrders) {
    // Returns -1 when the line, its controller or its first layer is absent, so a wiring gap shows
    // up as a wrong order instead of a crash. The first sprite stands for the layer.
    auto order = [](engine::Transform* line) {
        auto* layers = line ? line->gameObject()->GetComponent<game::TapAreaController>() : nullptr;
        if (!layers || layers->sNotesLayer1.empty()) return -1;
        return layers->sNotesLayer1.front()->sortingOrder;
    };
    auto* two = Open<game::TwoJondalGameController>(GameMode::TwoJondal);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(order(two->tTapArea.get()), 99);
    EXPECT_EQ(order(two->tTapArea2.get()), 99);
    // The duel's orders are read before this Open, which brings up another match; `two` is not
    // touched after it.
    auto* up = Open<game::DTUGameController>(GameMode::FreePlayNoteUp);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(order(up->tTapArea.get()), 106);
    EXPECT_EQ(order(up->tTapArea2.get()), 10) << "the upper line keeps its template's order";
    // Empty groups change nothing.
    game::TapAreaController empty;
    empty.ChangeLayer1(5);
    empty.ChangeLayer2(5);
}

TEST_F(ModeMatchTest, AButtonGroupShowsWhileALinkedNoteIsNearTheLineOnItsSide) {
    auto* m = Open<game::TwoJondalGameController>(GameMode::TwoJondal);
    ASSERT_NE(m, nullptr);
    BoxBase* a = Place(*m, true, 0, 1.0f);
    BoxBase* b = Place(*m, true, 1, 1.0f);
    // The link is set in both directions, as a pair of notes to be pressed together refers to each
    // other.
    a->relationshipBox = b;
    b->relationshipBox = a;
    m->CheckAndUpdateTapAreaButtonGroup();  // a scene without groups: nothing to show, nothing breaks

    game::TapAreaGroupButton* groups = nullptr;
    {
        // Wired as a scene is built: its creation then hides both groups.
        engine::ConstructionScope scope;
        groups = engine::GameObject::Create("Groups")->AddComponent<game::TapAreaGroupButton>();
        groups->groupButtonLeft = engine::GameObject::Create("Left");
        groups->groupButtonRight = engine::GameObject::Create("Right");
    }
    EXPECT_FALSE(groups->groupButtonLeft->activeSelf());
    struct Row {
        float y;
        bool left;
    };
    // The range is open at both ends: heights -2.9 and 0.9 show the group, -3.0 and 1.0 do not.
    // Lanes 0 and 1 are both on the left, so the right group stays hidden throughout.
    for (const Row& row : {Row{-2.9f, true}, Row{0.9f, true}, Row{-3.0f, false}, Row{1.0f, false}}) {
        SCOPED_TRACE(row.y);
        // Both notes of the pair move together and keep their x, so the lanes and the side do not
        // change between rows.
        for (BoxBase* box : {a, b}) {
            engine::Vector3 p = box->transform()->position();
            box->transform()->SetPosition({p.x, row.y, p.z});
        }
        m->CheckAndUpdateTapAreaButtonGroup();
        EXPECT_EQ(groups->groupButtonLeft->activeSelf(), row.left);
        EXPECT_FALSE(groups->groupButtonRight->activeSelf());
    }
}

TEST_F(ModeMatchTest, ANoteUpNoteAtTheLineIsPerfectAndAFingerAnywhereInItsLanePlaysIt) {
    auto* m = Open<game::DTUGameController>(GameMode::FreePlayNoteUp);
    ASSERT_NE(m, nullptr);
    BoxBase* box = Place(*m, true, 2, 0.0f);
    // In this mode the player's own notes rise, whereas in the duel with player 1 picked they
    // fall.
    ASSERT_TRUE(box->isNoteDownToUp);
    EXPECT_TRUE(m->isTriggerPerfect(box));
    EXPECT_EQ(m->JudgeBox(box), game::RatingKind::PERFECT);
    EXPECT_FALSE(m->IsBoxPassTouchArea(box));
    // One unit short of the line is already outside the perfect range. The judgements are taken
    // while the match is held, since a running one would scroll the notes.
    BoxBase* below = Place(*m, true, 3, 1.0f);
    EXPECT_FALSE(m->isTriggerPerfect(below)) << "still under the line";

    // The match is released for this part so that the touch goes through an ordinary frame:
    // finger, lane, note, rating.
    m->gameState = game::GameState::PLAYING;
    FingerDown(0, content::LaneX(2), -5.0f);
    Step();
    EXPECT_TRUE(box->isTouched) << "the finger's height is not used";
    EXPECT_EQ(m->perfectCount, 1);
}

}  // namespace
