// The ball-hop chart: tiles from sections in chart order, long tiles split in 32-bit float steps,
// neighbours linked, and the loader's own sources and short forms.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "chart/GameColor.h"
#include "chart/HopLevelData.h"
#include "engine/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using game::HopLevelData;
using game::HopTile;

// Writes one section as a JSON object. `more` goes in just before the closing brace, so it has to
// begin with its own comma.
std::string Section(float startTime, int noteId, float length, const std::string& more = "") {
    return R"({"start_time":)" + std::to_string(startTime) + R"(,"note_id":)" + std::to_string(noteId) +
           R"(,"length":)" + std::to_string(length) + more + "}";
}

class HopChartTest : public testing_support::EngineTest {
protected:
    // Wraps the rows in a minimal chart. Each row brings its own square brackets, and several are
    // joined with commas. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    HopLevelData Read(const std::string& rows) {
        HopLevelData data;
        EXPECT_TRUE(data.ReadHopChart(R"({"bpm":90,"num_note":4,"track_1":[{"notes":[)" + rows + "]}]}", "test"));
        return data;
    }
};

TEST_F(HopChartTest, LongTilesSplitInFloatSteps) {
    struct Case {
        float length;
        // The number of whole 0.2 s steps in the length, but at least one: 0.39 gives 1, 0.4 gives
        // 2, and a length of 0 still leaves its single tile.
        size_t pieces;
    };
    // 1.0 / 0.2 is 5 in 32-bit float (4.99... in double); 0.4 is exactly twice the step.
    for (Case c : {Case{0.39f, 1}, Case{0.4f, 2}, Case{1.0f, 5}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.length);
        HopLevelData data;
        data.tiles.emplace_back(0, 10.0f, 2, true, c.length, "\"t\"");
        data.SplitLongTiles();
        // An ASSERT, because the loop below indexes up to the expected count and would read past
        // the end of a shorter list.
        ASSERT_EQ(data.tiles.size(), c.pieces);
        for (size_t i = 0; i < c.pieces; ++i) {
            const HopTile& t = data.tiles[i];
            EXPECT_EQ(t.index, static_cast<int>(i));
            // Pieces start one step apart: a 1.0 s tile at 10.0 gives 10.0, 10.2, 10.4, 10.6 and
            // 10.8.
            EXPECT_FLOAT_EQ(t.time, 10.0f + 0.2f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(t.length, c.length) << "pieces keep the whole length";
            EXPECT_EQ(t.noteId, 2);
            EXPECT_TRUE(t.mustHit);
            EXPECT_EQ(t.tag, "\"t\"");
            // A tile that was not cut has neither flag, so its only piece is not marked as last.
            // In a cut tile the first piece is no continuation, and only the final one is last.
            EXPECT_EQ(t.isContinuation, c.pieces > 1 && i > 0);
            EXPECT_EQ(t.isLast, c.pieces > 1 && i == c.pieces - 1);
        }
    }
}

TEST_F(HopChartTest, TilesFollowTheChartOrderAndKnowTheirNeighbours) {
    // The times 3, 3, 1 and 2 are out of order on purpose, so a loader that sorted them would be
    // noticed. The 0.5 s section holds two whole steps and becomes tiles at 1.0 and 1.2.
    HopLevelData data = Read("[" + Section(3, 1, 0) + "," + Section(3, -1, 0) + "],[" + Section(1, 0, 0.5f) + "],[" +
                             Section(2, 3, 0, R"(,"mustHitSection":true,"note_tag":"x")") + "]");
    EXPECT_EQ(data.bpm, 90) << "the header as the base loader reads it";
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(data.starNoteCounts, (std::array<int, 3>{1, 2, 4}));
    EXPECT_TRUE(data.segments.empty());
    ASSERT_EQ(data.tiles.size(), 4u) << "the negative id makes no tile; the 0.5 s tile makes two";
    const float times[] = {3, 1, 1.2f, 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(data.tiles[i].time, times[i]) << "not sorted by time";
        EXPECT_EQ(data.tiles[i].index, static_cast<int>(i));
        // The links are addresses of elements in `tiles`. They must be set after the splitting has
        // finished, since a vector that grows again can move its elements and leave them dangling.
        EXPECT_EQ(data.tiles[i].previous, i > 0 ? &data.tiles[i - 1] : nullptr);
        EXPECT_EQ(data.tiles[i].next, i < 3 ? &data.tiles[i + 1] : nullptr);
    }
    // The tag is kept as raw JSON text, quotes included, so "x" is three characters long.
    EXPECT_EQ(data.tiles[3].tag, "\"x\"");
    EXPECT_TRUE(data.tiles[3].mustHit);
    // The swap turns each tile's side about: tile 3 goes from true to false, and tile 0, whose
    // section gave no side, goes from false to true.
    data.SwapTileSides();
    EXPECT_FALSE(data.tiles[3].mustHit);
    EXPECT_TRUE(data.tiles[0].mustHit);

    // When no section yields a tile the list is empty, and linking neighbours has to cope with
    // that.
    EXPECT_TRUE(Read("[" + Section(1, -1, 0) + "],[" + Section(2, -5, 0) + "]").tiles.empty());
}

TEST_F(HopChartTest, TheShortTagFormIsNotExpandedHere) {
    // b1 and h1 arrive as the time and the note id, while q1 does not reach the tag, which stays
    // empty.
    HopLevelData data = Read(R"([{"b1":1.5,"h1":2,"n1":0,"q1":"boss"}])");
    ASSERT_EQ(data.tiles.size(), 1u);
    EXPECT_FLOAT_EQ(data.tiles[0].time, 1.5f) << "the other short forms are";
    EXPECT_EQ(data.tiles[0].noteId, 2);
    EXPECT_EQ(data.tiles[0].tag, "");
}

TEST_F(HopChartTest, SourcesArePersistentThenResourceWithoutFallback) {
    // The JSON breaks off inside an array, so it cannot be parsed. The stream is a temporary and
    // closes at the end of the statement, so the text is on disk before the loader opens it.
    std::ofstream(dataDir / "demo-sunrise.json") << R"({"bpm":1,"track_1":[)";
    // An unreadable file is logged and nothing else is tried.
    HopLevelData broken("demo-sunrise", "demo-sunrise");
    EXPECT_TRUE(broken.tiles.empty());
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Chart /demo-sunrise.json is not readable"));

    // Nothing was written to the data folder under this name, so the chart comes from the
    // resources.
    HopLevelData demo("demo-nightdrive", "demo-nightdrive");
    EXPECT_EQ(demo.songName, "Night Drive");
    EXPECT_GE(demo.tiles.size(), 96u);

    HopLevelData missing("lost", "lost");
    EXPECT_TRUE(missing.tiles.empty()) << "no tutorial for the ball-hop mode";
    EXPECT_FALSE(missing.songName.has_value());
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Khong tim thay Level lost"));
}

TEST_F(HopChartTest, AnEndlessTileIsCutInsteadOfFillingMemory) {
    HopLevelData data;
    // 1e30 / 0.2 asks for about 5e30 pieces, so the count is cut to kMaxPiecesPerTile.
    data.tiles.emplace_back(0, 0.0f, 0, false, 1e30f, "");
    // NaN gives no usable count and stays a single piece, which is the + 1 in the expected size.
    data.tiles.emplace_back(1, 5.0f, 0, false, std::numeric_limits<float>::quiet_NaN(), "");
    data.SplitLongTiles();
    EXPECT_EQ(data.tiles.size(), static_cast<size_t>(HopLevelData::kMaxPiecesPerTile) + 1);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "a tile is too long"));
}

TEST(GameColorTest, ScaledDarkensColourNotAlpha) {
    game::GameColor c = game::GameColor(0.2f, 0.4f, 0.6f, 1.0f).Scaled(0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

}  // namespace
