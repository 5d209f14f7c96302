// The chart loader: the short-form expansion, the reading rules as the chart body sees them, the
// header defaults, and the order of the chart sources with their fallbacks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chart/LevelData.h"
#include "chart/MapData.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "tests/chart/ChartTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::ChartSection;
using game::Difficulty;
using game::LevelData;
using engine::LogLevel;

// A chart of one segment, one row and one section whose members are `sectionFields`.
std::string OneSectionChart(const std::string& sectionFields) {
    // The argument is pasted in front of a comma, so it must hold at least one member and no
    // trailing comma: an empty string would give `{,"notes"`, which is not JSON. The speed sits on
    // the segment and the one note has fixed values, so a test can check what the reader copies
    // down and what it takes from the note.
    return R"({"bpm":120,"track_1":[{"speed":1.5,"notes":[[{)" + sectionFields +
           R"(,"notes":[{"note_id":1,"start_time":2.5,"vol":0.5,"length":0.25,"sub_size_y":0.1}]}]]}]})";
}

// A chart whose only mark is its song name, to tell the sources apart.
std::string NamedChart(const std::string& songName) {
    // The name goes in unescaped and passes through the short-form expansion like the rest of the
    // text, so keep quotes, backslashes and pairs such as "a1" out of it, or the name read back
    // will differ from the one passed.
    return R"({"songName":")" + songName + R"(","bpm":100,"num_note":1,"track_1":[{"notes":[[{"start_time":1,"notes":[{}]}]]}]})";
}

// Shared helpers for the loader tests. `dataDir`, where the persistent charts go, and `logs` come
// from the base fixture.
class ChartLoaderTest : public testing_support::EngineTest {
protected:
    // The returned reference points into `chart`, which the next call replaces. Use the result
    // within the same expression, or bind it only when no further call follows.
    const ChartSection& Section(const std::string& fields) {
        // Starting from a new model keeps values of an earlier read from showing up as this one's
        // defaults.
        chart = LevelData();
        // EXPECT rather than ASSERT, because ASSERT can only return from a void function. A failed
        // read therefore goes on to the check below.
        EXPECT_TRUE(chart.ReadChart(OneSectionChart(fields), "test"));
        // Static, so that the reference handed back is still valid after the return.
        static const ChartSection empty;
        // Tested from the outside in: the short circuit keeps `[0]` and `front()` from being
        // reached on an empty list.
        if (chart.segments.empty() || chart.segments[0].notes.empty() || chart.segments[0].notes[0]->empty())
            return empty;
        return chart.segments[0].notes[0]->front();
    }
    void WritePersistent(const std::string& file, const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(dataDir / file) << text;
    }
    // The catalogue is empty; tests keep the pointer when they have to change the mode or the
    // difficulty.
    game::LevelController* Level() { return testing_support::MakeLevelController(testing_support::MakeCatalogue({})); }
    LevelData chart;
};

TEST_F(ChartLoaderTest, ExpansionIsBlindAndRunsInItsOrder) {
    // Replacement works on the raw text and knows nothing of keys or words: the "a1" inside "Ba1d"
    // becomes "singer" and leaves "Bsingerd".
    EXPECT_EQ(LevelData::ExpandShortForms(R"({"songName":"Ba1d","g1":[]})"), R"({"songName":"Bsingerd","track_1":[]})")
        << "values change too";
    // "b11" becomes "start_time1", whose "e1" the later fifth replacement takes in turn.
    EXPECT_EQ(LevelData::ExpandShortForms("b11"), "start_timnum_note");
    EXPECT_EQ(LevelData::ExpandShortForms("q1 p1 o1 n1 l1 k1 i1 h1"), "note_tag num notes length extra_notes size_y sub_size_y note_id");
    EXPECT_EQ(LevelData::ExpandShortForms("j1 m1 A1"), "j1 m1 A1") << "no j1, no m1, and case matters";
    // The second argument is how many replacements run, counted from the first. The short forms a1
    // to q1, without j1 and m1, are fifteen, so 14 still turns p1 into "num" but leaves q1 as it
    // is.
    EXPECT_EQ(LevelData::ExpandShortForms("q1 p1", 14), "q1 num") << "the ball-hop loader stops before q1";
}

TEST_F(ChartLoaderTest, SectionValuesFollowTheReadingRules) {
    EXPECT_FLOAT_EQ(Section(R"("length":"1.5")").length, 1.5f) << "a number written as a string";
    EXPECT_EQ(Section(R"("num":2.9)").num, 2);
    // Rounding down would give -3 here, so the negative case tells the two apart.
    EXPECT_EQ(Section(R"("num":-2.9)").num, -2) << "truncated toward zero";
    EXPECT_EQ(Section(R"("num":"x")").num, 0) << "text that is no number";
    EXPECT_TRUE(Section(R"("mustHitSection":0)").mustHitSection) << "any other non-empty value is true";
    EXPECT_FALSE(Section(R"("mustHitSection":"FALSE")").mustHitSection);
    EXPECT_TRUE(Section(R"("mustHitSection":"True")").mustHitSection);
    EXPECT_FALSE(Section(R"("mustHitSection":null)").mustHitSection);
    // The tag is kept as the JSON text of the value and not as the decoded string, which is why 3
    // gives "3" below while "boss" keeps its quotes.
    EXPECT_EQ(Section(R"("note_tag":"boss")").note_tag, "\"boss\"") << "a text tag keeps its quotes";
    EXPECT_EQ(Section(R"("note_tag":"a\"b")").note_tag, R"("a\"b")") << "and its escapes";
    EXPECT_EQ(Section(R"("note_tag":3)").note_tag, "3");
    EXPECT_EQ(Section(R"("note_tag":null)").note_tag, "");
    EXPECT_EQ(Section(R"("num":1)").note_tag, "") << "no tag";
    // A section's tempo has -1 for "none given", since 0 is a value a chart may write. The
    // header's tempo has no such mark and reads 0 when absent.
    EXPECT_EQ(Section(R"("num":1)").bpm, -1);
    EXPECT_EQ(Section(R"("bpm":0)").bpm, 0);
    EXPECT_EQ(Section(R"("bpm":null)").bpm, -1) << "null counts as absent";
    EXPECT_EQ(Section(R"("num":1)").midi, 0);
    EXPECT_EQ(Section(R"("midi":64.7)").midi, 64);
    EXPECT_EQ(Section(R"("note_id":-3)").note_id, -3) << "stored; the match skips it";
    EXPECT_EQ(Section(R"("num":1,"num":4)").num, 4) << "the last of a repeated key";

    // Safe to bind, as `Section` is not called again in this test.
    const ChartSection& s = Section(R"("start_time":"2.5","size_y":1.6,"extra_notes":[{"note_id":2,"offset_time":7}])");
    EXPECT_FLOAT_EQ(s.start_time, 2.5f);
    EXPECT_FLOAT_EQ(s.size_y, 1.6f);
    EXPECT_FLOAT_EQ(s.speed, 1.5f) << "the segment's speed is copied into its sections";
    ASSERT_EQ(s.notes.size(), 1u);
    // From here to the volume, length and size the expected numbers are those that
    // `OneSectionChart` writes into its note.
    EXPECT_EQ(s.notes[0].noteId, 1);
    EXPECT_FLOAT_EQ(s.notes[0].startTime, 2.5f);
    EXPECT_FLOAT_EQ(s.notes[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(s.notes[0].length, 0.25f);
    EXPECT_FLOAT_EQ(s.notes[0].subSizeY, 0.1f);
    EXPECT_FALSE(s.notes[0].isHandedOut);
    ASSERT_EQ(s.extra_notes.size(), 1u);
    EXPECT_EQ(s.extra_notes[0].offsetTime, 7) << "extra notes carry their offset";
    // Neither key is in this text, yet both are reported as present: `Has` on a section read from
    // a chart does not tell whether the text named the key.
    EXPECT_TRUE(s.Has(ChartSection::kMidi) && s.Has(ChartSection::kNoteTag)) << "a chart's sections carry every key";
}

TEST_F(ChartLoaderTest, HeaderDefaultsAndStarRules) {
    struct Case {
        const char* header;
        std::array<int, 3> stars;
        std::array<int, 3> starNotes;
    };
    // Without a usable first score the whole table falls back to 10, 20, 1000, even where the
    // second and third are given, and null counts as missing. With a first score, an absent second
    // reads 0. The note counts fit a quarter, a half and the whole, rounded down: 7 gives 1, 3, 7
    // and 9 gives 2, 4, 9.
    const Case cases[] = {
        {R"("score_star_2":5,"score_star_3":6)", {10, 20, 1000}, {0, 0, 0}},
        {R"("score_star_1":50,"score_star_3":70,"num_note":7)", {50, 0, 70}, {1, 3, 7}},
        {R"("score_star_1":null,"num_note":"9")", {10, 20, 1000}, {2, 4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // One model per case, so no star value carries over from the case before.
        LevelData data;
        ASSERT_TRUE(data.ReadChart(std::string("{") + c.header + "}", "test"));
        EXPECT_EQ(data.starScores, c.stars);
        EXPECT_EQ(data.starNoteCounts, c.starNotes);
        EXPECT_EQ(data.bpm, 0) << "an absent tempo reads 0";
        EXPECT_FALSE(data.songName.has_value());
        EXPECT_TRUE(data.segments.empty()) << "no track_1, no segments";
    }

    LevelData data;
    // Short and long keys are mixed on purpose: a1, c1, d1, g1, b1 and o1 must land in the same
    // members as their long names.
    ASSERT_TRUE(data.ReadChart(R"({"songName":"S","a1":"T","bpm":140.9,"speed_offset":"0.5","c1":1,"d1":3,
        "g1":[{"b1":100,"end_time":900,"speed":2,"offset_time":4,"segment_name":{"k":[1]}},{"o1":[]}]})", "test"));
    EXPECT_EQ(data.songName, "S");
    EXPECT_EQ(data.singer, "T");
    EXPECT_EQ(data.bpm, 140);
    EXPECT_FLOAT_EQ(data.speedOffset, 0.5f);
    EXPECT_EQ(data.minLength, 1);
    EXPECT_EQ(data.maxLength, 3);
    ASSERT_EQ(data.segments.size(), 2u);
    EXPECT_EQ(data.segments[0].start_time, 100);
    EXPECT_EQ(data.segments[0].end_time, 900);
    EXPECT_EQ(data.segments[0].offset_time, 4);
    // The segment name may be any JSON value. It is stored as such, so an object comes back whole
    // when turned to text.
    EXPECT_EQ(data.segments[0].segment_name.ToString(), R"({"k":[1]})") << "the value itself";
    EXPECT_TRUE(data.segments[0].notes.empty()) << "a segment without notes has no rows";
    EXPECT_TRUE(data.segments[1].notes.empty());
}

TEST_F(ChartLoaderTest, TextsThatAreNoChartAreRefusedAndLeaveTheChartAlone) {
    // The first two are not JSON and the next two have the wrong outermost type. The others put a
    // wrong type one level deeper at a time: track, segment, rows, row, section, and the section's
    // two note lists.
    const char* texts[] = {
        "", "{", "[1,2]", "\"text\"", R"({"track_1":{}})", R"({"track_1":[[]]})", R"({"track_1":[{"notes":{}}]})",
        R"({"track_1":[{"notes":[{}]}]})", R"({"track_1":[{"notes":[[1]]}]})", R"({"track_1":[{"notes":[[{"notes":7}]]}]})",
        R"({"track_1":[{"notes":[[{"extra_notes":[[]]}]]}]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LevelData data;
        // A marker no text here sets. If it survives, the failed read wrote nothing to the model's
        // tempo on its way to the error.
        data.bpm = 77;
        // The count below is per text, so messages of the previous one must go first.
        logs->Clear();
        EXPECT_FALSE(data.ReadChart(text, "bad.json"));
        EXPECT_EQ(data.bpm, 77);
        EXPECT_EQ(logs->Count(LogLevel::Error), 1);
        EXPECT_TRUE(logs->Contains(LogLevel::Error, "Chart bad.json is not readable"));
    }
}

TEST_F(ChartLoaderTest, PersistentFileBeatsTheResourceWhenTheStageHasNoCharts) {
    // The result is not needed: the loader is never handed the controller, it only has to exist.
    Level();
    WritePersistent("demo-sunrise.json", NamedChart("From the data folder"));
    // The arguments are the song id, the chart's file name without its extension, and the stage
    // that may bring charts of its own.
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise", nullptr).songName, "From the data folder");
    EXPECT_TRUE(logs->Contains(LogLevel::Info, "Load file name demo-sunrise"));

    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise", stage).songName, "From the data folder")
        << "a stage without charts is no source";
    // No file of this name was written to the data folder, so the search goes one source further.
    EXPECT_EQ(LevelData("demo-nightdrive", "demo-nightdrive", stage).songName, "Night Drive") << "else the resource";
    // Passing over a source that has nothing to offer is not an error; only a chart that cannot be
    // read, or is found nowhere, logs one.
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

TEST_F(ChartLoaderTest, StageChartOfTheDifficultyComesFirst) {
    game::LevelController* level = Level();
    WritePersistent("demo-sunrise-hard.json", NamedChart("From the data folder"));
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    using testing_support::TextAssetOf;
    // Position in the list stands for the difficulty: easy, normal, hard.
    stage->noteDatas = {TextAssetOf("e", NamedChart("Stage easy")), TextAssetOf("n", NamedChart("Stage normal")),
                        TextAssetOf("h", NamedChart("Stage hard"))};
    level->gameDifficultMode = Difficulty::hard;
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise-hard", stage).songName, "Stage hard");
    level->gameDifficultMode = Difficulty::easy;
    // The file name still ends in "-hard", so the stage's chart is chosen by the controller's
    // difficulty and not by the name.
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise-hard", stage).songName, "Stage easy");

    // A stage with charts but none for this difficulty, or an unreadable one: the next source.
    stage->noteDatas.resize(2);
    // Two charts are left, so hard has no entry and gives a warning, while easy has one that
    // breaks off in the middle and gives an error. Both paths are followed below.
    stage->noteDatas[0] = TextAssetOf("broken", "{\"track_1\": [");
    level->gameDifficultMode = Difficulty::hard;
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise-hard", stage).songName, "From the data folder");
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "Stage Stage has no chart for difficulty hard"));
    level->gameDifficultMode = Difficulty::easy;
    // The data folder holds only the "-hard" file, so the easy name passes it by and ends at the
    // resource.
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise-easy", stage).songName, "Sunrise Run");
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Chart stage Stage chart broken is not readable"));
}

TEST_F(ChartLoaderTest, UnreadableChartsFallThroughToTheNextSource) {
    Level();
    WritePersistent("demo-sunrise.json", "this is not JSON");
    // Valid JSON with the wrong type for the track, so that refusal by content falls through just
    // as refusal by syntax does.
    WritePersistent("demo-nightdrive.json", R"({"track_1":{"notes":[]}})");
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise", nullptr).songName, "Sunrise Run");
    EXPECT_EQ(LevelData("demo-nightdrive", "demo-nightdrive", nullptr).songName, "Night Drive");
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Chart /demo-sunrise.json is not readable"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Chart /demo-nightdrive.json is not readable: \"track_1\" is not a list"));
    // One for each unreadable file; the resources read afterwards add none.
    EXPECT_EQ(logs->Count(LogLevel::Error), 2);
}

TEST_F(ChartLoaderTest, MissingChartsFallBackToTheTutorial) {
    game::LevelController* level = Level();
    // No source knows this name, so the tutorial's content is loaded under the id passed in.
    LevelData missing("lost", "lost-song", nullptr);
    EXPECT_EQ(missing.songName, "Tutorial");
    EXPECT_EQ(missing.songId, "lost") << "the caller's id stays";
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Khong tim thay Level lost-song"));
    EXPECT_FALSE(missing.segments.empty());

    // The character test reads its own folder: a chart it lacks is the tutorial, not the same name
    // under "Level/".
    level->gameMode = game::GameMode::CharacterTest;
    // This one is found in the character test's folder, which shows that the mode alone does not
    // lead to the tutorial.
    EXPECT_EQ(LevelData("demo-sunrise", "demo-sunrise", nullptr).songName, "Sunrise Run");
    EXPECT_EQ(LevelData("demo-nightdrive", "demo-nightdrive", nullptr).songName, "Tutorial");
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Khong tim thay Level demo-nightdrive"));

    // A name that tries to leave the data folder or the resources is no file of either.
    level->gameMode = game::GameMode::FreePlay;
    EXPECT_EQ(LevelData("x", "../Level/demo-sunrise", nullptr).songName, "Tutorial");
}

// A content folder without any chart, not even the tutorial.
class ChartLoaderWithoutContentTest : public testing_support::EngineTest {
protected:
    // The resources folder exists but stays empty, so the loader's last resort fails as well.
    void Configure(engine::EngineConfig& config) override {
        std::filesystem::create_directories(content.path() / "resources");
        config.contentDir = content.path();
    }
    testing_support::TempFolder content;
};

TEST_F(ChartLoaderWithoutContentTest, NoTutorialEitherSendsARunningMatchHome) {
    int homeLoads = 0;
    // The scene is replaced by a counter, so going home can be observed without loading anything.
    // The lambda holds `homeLoads` by reference and must not run after this test ends.
    engine::SceneManager::ReplaceScene("Home", [&] { ++homeLoads; });

    LevelData outsideMatch("lost", "lost", nullptr);
    EXPECT_TRUE(outsideMatch.segments.empty());
    // Run a frame before looking at the counter, so that a load requested for later would show up
    // too.
    Step();
    EXPECT_EQ(homeLoads, 0) << "the song list builds charts outside a match";

    // From here on a match is registered as the current one, the only thing that differs between
    // the two halves of the test.
    testing_support::MakeMatch();
    LevelData inMatch("lost", "lost", nullptr);
    EXPECT_TRUE(inMatch.segments.empty());
    EXPECT_EQ(inMatch.bpm, 0);
    Step();
    // Exactly one: the load comes from the second chart, and the first left nothing waiting.
    EXPECT_EQ(homeLoads, 1);
}

}  // namespace
