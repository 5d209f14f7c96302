// Turning chart rows into notes: which sections are dropped, which opponent notes are shown, how
// long notes are cut, how chords pair, where notes are placed and what a broken chart does.

#include <gtest/gtest.h>

#include <cmath>

#include "chart/MapData.h"
#include "chart/NoteMappingData.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/scenes/GameScene.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::ChartSection;
using testing_support::BareMatch;
using testing_support::Section;

// Fixture around one bare match. A test sets fields on m first, then hands over a chart, then
// reads the spawned notes, because drops, cuts, pairs and heights are settled while sections
// spawn.
class NoteGenerationTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        Fresh();
    }

    // A new match for the next case of a table; the earlier one stays idle in the scene.
    void Fresh() {
        // Replaces both bare and m, so settings made on the earlier match do not carry over; a
        // table case sets its fields after this call.
        bare = BareMatch::Make();
        Step();
        m = bare.match;
    }

    // The notes in play, by start time then lane.
    std::vector<BoxBase*> Notes() const {
        // Sorting makes indexes independent of pool order. Two notes with equal start and lane
        // compare equal and std::sort leaves their order open, so index only where one of the two
        // differs.
        auto notes = bare.NotesInPlay();
        std::sort(notes.begin(), notes.end(), [](BoxBase* a, BoxBase* b) {
            return a->noteStartTime != b->noteStartTime ? a->noteStartTime < b->noteStartTime : a->lane < b->lane;
        });
        return notes;
    }

    // The horizon of 1000 s lies far beyond the start times used here, so one call works through
    // the whole chart. Tests that care about the spawn moment call SetChart and SpawnUpTo
    // themselves.
    void Play(std::vector<std::vector<ChartSection>> rows) {
        bare.SetChart(std::move(rows));
        bare.SpawnUpTo(1000.0f);
    }

    BareMatch bare;
    // Shortcut to bare.match, valid for the current match only; Fresh sets it again.
    game::GameController* m = nullptr;
};

// One pair of rows: first is a whole row, second stands alone in the row after it, and
// secondSpawned tells whether it should become a note.
struct DropCase {
    const char* name;
    float minTimeBetweenTwoNote;
    std::vector<ChartSection> first;
    ChartSection second;
    bool secondSpawned;
};

TEST_F(NoteGenerationTest, TheDropRulesOfPlayerNotes) {
    // The gap runs from the end of the last note to the new start and must not fall below the
    // minimum. A 3 s note from 1.0 ends at 4.0, so a start at 2.5 gives -1.5, under -1 and
    // dropped, while 3.5 gives -0.5 and stays. The minimum of -10 takes the gap test out of play,
    // leaving only the rule for a note that ends inside a long one of its lane: 1.5 + 0.5 = 2.0,
    // before 3.0.
    const DropCase cases[] = {
        {"0.01 s after in its lane", 0.0f, {Section(1.0f, 0)}, Section(1.01f, 0), false},
        {"0.011 s after in its lane", 0.0f, {Section(1.0f, 0)}, Section(1.011f, 0), true},
        {"ends inside a long note of its lane", -10.0f, {Section(1.0f, 0, true, 2.0f)}, Section(1.5f, 0, true, 0.5f),
         false},
        {"0.15 s after a note of another lane, gap 0.2", 0.2f, {Section(1.0f, 0)}, Section(1.15f, 2), false},
        {"0.25 s after a note of another lane, gap 0.2", 0.2f, {Section(1.0f, 0)}, Section(1.25f, 2), true},
        {"more than 1 s before the last note ends, gap -1", -1.0f, {Section(1.0f, 0, true, 3.0f)}, Section(2.5f, 2),
         false},
        {"less than 1 s before the last note ends, gap -1", -1.0f, {Section(1.0f, 0, true, 3.0f)}, Section(3.5f, 2),
         true},
        {"before the last note ends, gap 0", 0.0f, {Section(1.0f, 0, true, 3.0f)}, Section(3.5f, 2), false},
        {"an opponent note is never dropped", 0.2f, {Section(1.0f, 0)}, Section(1.0f, 0, false), true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        m->minTimeBetweenTwoNote = c.minTimeBetweenTwoNote;
        Play({c.first, {c.second}});
        EXPECT_EQ(m->generatedNoteCount, 2) << "a dropped section still counts";
        EXPECT_EQ(Notes().size(), c.secondSpawned ? 2u : 1u);
    }
}

// The tagged note at 1.005 is within 0.01 s of the plain one in lane 0, which would drop an
// untagged note; it stays. The second tagged note has exactly the same start as the first and
// goes.
TEST_F(NoteGenerationTest, TaggedNotesSkipTheGapTestsButNotTheSameStart) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    auto mapping = std::make_shared<game::NoteMappingData>();
    game::NoteMappingTemplate bomb;
    // This id lets the template match by tag whatever the section's own id is.
    bomb.id = game::NoteMappingData::ID_FOR_ALL_NOTE;
    bomb.tag = "bomb";
    bomb.noteTemplate = engine::Resources::LoadPrefab(content::NotePrefabPath("neon", "short"));
    mapping->listNoteTemplate.push_back(bomb);
    stage->noteMappingData = mapping;
    m->mapData = stage;

    ChartSection near = Section(1.005f, 0);
    near.note_tag = "\"bomb\"";  // a chart keeps a text tag quoted
    ChartSection same = Section(1.005f, 0);
    same.note_tag = "\"bomb\"";
    Play({{Section(1.0f, 0)}, {near}, {same}});
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1]->noteTag, "bomb");
    // Tagged notes come from a pool of their own, keyed by the tag without its quotes. One used
    // object shows that the duplicate took nothing from it.
    ASSERT_EQ(m->specialBoxPoolHash.count("bomb"), 1u);
    EXPECT_EQ(m->specialBoxPoolHash.at("bomb").usedObjects.size(), 1u);
    EXPECT_EQ(m->generatedNoteCount, 3);
}

// The second note starts 0.5 s before the first ends, which a minimum of -1 allows, and it ends at
// 4.5, past the first's 3.0, so it is not dropped as contained. The first is cut to 2.5 - 1.0 =
// 1.5 s.
TEST_F(NoteGenerationTest, OverlappingLongNotesOfALaneAreCutWhereTheNextBegins) {
    m->minTimeBetweenTwoNote = -1.0f;
    Play({{Section(1.0f, 0, true, 2.0f)}, {Section(2.5f, 0, true, 2.0f)}});
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0]->sizeY, 1.5f * m->boxSpeed);
    EXPECT_FLOAT_EQ(notes[1]->sizeY, 2.0f * m->boxSpeed);
    EXPECT_EQ(m->boxSquareLongPool.usedObjects.size(), 2u);
}

// The opponent's note must start more than 0.5 s after the player's: 1.5 is hidden, 1.51 shown.
// Two-player mode lifts that limit, and setting 0 hides the note even 2 s later. Hidden notes
// still spawn, hence two notes in every case.
TEST_F(NoteGenerationTest, OpponentNotesShowOnlyWellAfterThePlayersLastNote) {
    struct Case {
        float opponentAt;
        bool twoPlayers;
        int showSetting;
        bool shown;
    };
    const Case cases[] = {{1.5f, false, 1, false}, {1.51f, false, 1, true}, {1.5f, true, 1, true},
                          {3.0f, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponentAt);
        Fresh();
        // The setting lives outside the match, so a new match does not reset it and each case
        // writes its own value.
        engine::PlayerPrefs::SetInt("isDisplayOpNote", c.showSetting);
        m->isTwoJondalMode = c.twoPlayers;
        Play({{Section(1.0f, 0)}, {Section(c.opponentAt, 1, false)}});
        const auto notes = Notes();
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_TRUE(notes[1]->isOpponent);
        EXPECT_EQ(notes[1]->isShowNote, c.shown);
    }
}

// Lane 0 pairs with 1 and lane 3 with 2, but only in chords of more than two notes: {0, 1} links
// nothing. In {0, 1, 3} lane 3 stays alone because lane 2 is empty.
TEST_F(NoteGenerationTest, OuterLanesOfAChordPairWithTheInnerLaneBeside) {
    struct Case {
        std::vector<int> lanes;
        std::vector<std::pair<int, int>> pairs;
    };
    const Case cases[] = {{{0, 1, 3}, {{0, 1}}}, {{1, 2, 3}, {{3, 2}}}, {{0, 1}, {}}, {{0, 1, 2, 3}, {{0, 1}, {3, 2}}}};
    for (const Case& c : cases) {
        Fresh();
        std::vector<ChartSection> row;
        for (int lane : c.lanes) row.push_back(Section(1.0f, lane));
        Play({row});
        const auto notes = Notes();
        ASSERT_EQ(notes.size(), c.lanes.size());
        int linked = 0;
        for (BoxBase* n : notes)
            if (BoxBase* partner = n->relationshipBox.get()) {
                ++linked;
                // A link is met once from either end, so a listed pair matches in both directions.
                const bool listed = std::any_of(c.pairs.begin(), c.pairs.end(), [&](auto p) {
                    return (p.first == n->lane && p.second == partner->lane) ||
                           (p.second == n->lane && p.first == partner->lane);
                });
                EXPECT_TRUE(listed) << n->lane << " with " << partner->lane;
            }
        // Both notes of a pair hold the link, so two pairs give four linked notes.
        EXPECT_EQ(linked, static_cast<int>(c.pairs.size()) * 2);
    }
}

TEST_F(NoteGenerationTest, NotesStandInTheirLanesAtTheHeightThatBringsThemToTheLineOnTime) {
    // The first timeMoving seconds: the horizon is the scroll time; a note at T starts 0.225 + T
    // times the speed above lane 0's anchor.
    bare.SetChart({{Section(0.0f, 1)}, {Section(0.5f, 6), Section(0.5f, 3, false), Section(0.5f, 0)}});
    // A horizon of 0 spawns the first row alone, so its height can be read before the second row
    // exists.
    bare.SpawnUpTo(0.0f);
    auto notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    const float anchorY = content::kLaneAnchorY;
    EXPECT_NEAR(notes[0]->transform()->localPosition().y, anchorY + 0.225f * m->boxSpeed, 1e-4f);
    EXPECT_EQ(notes[0]->lane, 1);

    bare.SpawnUpTo(0.5f);
    notes = Notes();
    ASSERT_EQ(notes.size(), 4u);
    for (BoxBase* n : notes) EXPECT_FLOAT_EQ(n->transform()->localPosition().x, content::LaneX(n->lane));
    // A row shares its first note's height; the id 6 plays in lane 2.
    const float rowY = anchorY + (0.225f + 0.5f - 0.5f) * m->boxSpeed;
    for (size_t i = 1; i < notes.size(); ++i) EXPECT_NEAR(notes[i]->transform()->localPosition().y, rowY, 1e-4f);
    EXPECT_EQ(notes[1]->lane, 0);
    EXPECT_EQ(notes[2]->lane, 2);
    EXPECT_TRUE(notes[3]->isOpponent);
    // Spawn order links the notes.
    EXPECT_EQ(notes[0]->nextBox.get(), notes[2]);
    EXPECT_EQ(notes[2]->previousBox.get(), notes[0]);
    EXPECT_EQ(m->boxSquarePool.usedObjects.size(), 4u);
}

TEST_F(NoteGenerationTest, ARowWhoseFirstSectionIsDroppedTakesItsOwnHeight) {
    // The player's section at 1.5 is 0.5 s after the last note, under 0.6, so it is dropped and
    // the opponent's note becomes the first of its row to spawn.
    m->minTimeBetweenTwoNote = 0.6f;
    bare.SetChart({{Section(1.0f, 0)}, {Section(1.5f, 1), Section(1.5f, 2, false)}});
    bare.SpawnUpTo(1.0f);
    m->scrollTime = 0.5f;  // the field has scrolled on by the next row
    bare.SpawnUpTo(1.5f);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    const float first = notes[0]->transform()->localPosition().y;
    const float opponent = notes[1]->transform()->localPosition().y;
    EXPECT_GT(std::fabs(opponent - first), 1.0f) << "not the earlier row's height";
    // Scroll time minus horizon plus lead plus start: 0.5 - 1.5 + 0.225 + 1.5 = 0.725 s, about
    // 4.53 units above the anchor at speed 6.25.
    EXPECT_NEAR(opponent, content::kLaneAnchorY + (0.5f - 1.5f + 0.225f + 1.5f) * m->boxSpeed, 1e-4f);
}

// Unlike sections dropped for timing, these leave generatedNoteCount alone: of three sections only
// the one in lane 1 counts.
TEST_F(NoteGenerationTest, MappedAwayAndNegativeIdSectionsSpawnNothingAndAreNotCounted) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    auto mapping = std::make_shared<game::NoteMappingData>();
    game::NoteMappingItem drop;
    drop.id = 2;
    // A negative target id removes the section, just as a negative id in the chart does.
    drop.mappingId = -2;
    drop.mappingNoteType = -1;
    mapping->list.push_back(drop);
    stage->noteMappingData = mapping;
    m->mapData = stage;
    Play({{Section(1.0f, 2)}, {Section(2.0f, -1)}, {Section(3.0f, 1)}});
    EXPECT_EQ(m->generatedNoteCount, 1);
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0]->lane, 1);
}

// One section in lane 3 gains companions in lanes 0 and 1, yet the count stays at 1.
TEST_F(NoteGenerationTest, TestChordsAddTwoNotesThatDoNotCountAgainstTheChart) {
    m->isTestGroupNote = true;
    Play({{Section(1.0f, 3)}});
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(m->generatedNoteCount, 1);
    EXPECT_EQ(notes[0]->lane, 0);
    EXPECT_EQ(notes[1]->lane, 1);
    EXPECT_EQ(notes[2]->lane, 3);
}

// The rows at 1.0 and -5.0 come after later ones and are left out, but still count, which gives 5
// sections and 3 notes. The id 7 lands in lane 3.
TEST_F(NoteGenerationTest, ABrokenChartPlaysWithOneWarning) {
    Play({{Section(2.0f, 0)},
          {Section(3.0f, 1, true, -4.0f)},  // a negative length
          {Section(1.0f, 2)},               // out of time order
          {Section(4.0f, 7)},               // an id beyond the four lanes
          {Section(-5.0f, 3, false)}});     // out of order and a negative time
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(m->generatedNoteCount, 5);
    EXPECT_FLOAT_EQ(notes[1]->sizeY, game::GameConfig::boxSize) << "played short";
    EXPECT_EQ(notes[2]->lane, 3);
    for (BoxBase* n : notes) EXPECT_TRUE(n->lane >= 0 && n->lane < 4);
    EXPECT_EQ(logs->CountContaining("Chart of "), 1);
}

// The first problem in chart order decides the text; each chart here holds a second one of another
// kind that must stay unlogged.
TEST_F(NoteGenerationTest, TheOneWarningNamesTheChartsFirstProblemWithItsValue) {
    const struct {
        const char* name;
        std::vector<std::vector<ChartSection>> rows;
        const char* text;
    } cases[] = {
        {"a late row first",
         {{Section(2.0f, 0)}, {Section(1.5f, 1)}, {Section(3.0f, 2, true, -4.0f)}},
         "Chart of tutorial: a row at 1.5 s comes after a later one; it is left out (further problems of this "
         "chart are not logged)"},
        {"a bad length first",
         {{Section(2.0f, 0, true, -4.25f)}, {Section(1.0f, 1)}},
         "Chart of tutorial: a note has the length -4.25; it is played short"},
        {"a bad start first", {{Section(-0.5f, 0)}, {Section(1.0f, 1, true, -1.0f)}},
         "Chart of tutorial: a note starts at -0.5 s; it is moved to 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives Fresh, so warnings of earlier cases would otherwise add to the count.
        logs->Clear();
        Fresh();
        Play(c.rows);
        EXPECT_EQ(logs->CountContaining("Chart of "), 1);
        EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, c.text));
    }
}

TEST_F(NoteGenerationTest, SpeedFollowsTheModifiersAndAZeroMultiplierFallsBack) {
    EXPECT_FLOAT_EQ(m->boxSpeed, 6.25f);
    auto song = std::make_shared<game::Song>();
    bare.clock->currentSong = song;
    m->distanceMoving = 10.0f;
    m->resetSpeed();
    // Travel time is distance over speed: 10 / 6.25 = 1.6 s, and 0.8 s once speedUp doubles the
    // speed.
    EXPECT_FLOAT_EQ(m->timeMoving, 1.6f);
    game::GameModifiers::speedUp = true;
    m->resetSpeed();
    EXPECT_FLOAT_EQ(m->boxSpeed, 12.5f);
    EXPECT_FLOAT_EQ(m->timeMoving, 0.8f);
    // The modifier is static and would reach later tests; the fallback below also expects the
    // plain base speed.
    game::GameModifiers::speedUp = false;

    // A speed of 0 would make the travel time a division by zero, so the base speed is used and a
    // warning logged.
    m->ChangeSpeed(0.0f);
    EXPECT_FLOAT_EQ(m->boxSpeed, 6.25f);
    EXPECT_TRUE(std::isfinite(m->timeMoving));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "note speed"));

    // Both a zero factor and the factor 1 are refused with false.
    EXPECT_FALSE(m->changeGameSpeed(0.0f));
    EXPECT_FALSE(m->changeGameSpeed(1.0f));
}

}  // namespace
