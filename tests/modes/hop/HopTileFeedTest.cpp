// The ball-hop song clock's cursors: the player's tiles in chart order, a peek that takes nothing,
// the opponent's tiles once their time has passed, and a reset that hands everything out again.

#include <gtest/gtest.h>

#include <vector>

#include "modes/hop/HopTileFeed.h"

using namespace game;

namespace {

// Player (P) and opponent (O) tiles in chart order; times need not be sorted.
std::vector<HopTile> Tiles(std::initializer_list<std::pair<float, bool>> spec) {
    std::vector<HopTile> tiles;
    int i = 0;
    for (auto [time, mustHit] : spec) tiles.emplace_back(i++, time, 0, mustHit, 0.1f, "");
    return tiles;
}

TEST(HopTileFeedTest, PlayerCursorTakesItsSideInOrderAndPeeksWithoutTaking) {
    auto tiles = Tiles({{0.5f, true}, {0.6f, false}, {0.7f, true}, {0.8f, false}, {1.0f, true}});
    HopTileFeed feed;
    feed.Reset(tiles, 0.0f);
    EXPECT_EQ(feed.currentNoteIndex, -1);
    HopTile* peek = feed.GetNextNoteTemp(tiles, true);
    ASSERT_NE(peek, nullptr);
    EXPECT_EQ(feed.GetNextNoteTemp(tiles, true), peek);
    EXPECT_FALSE(peek->consumed);
    EXPECT_EQ(feed.GetNextNote(tiles, true), peek);
    EXPECT_TRUE(peek->consumed);
    EXPECT_EQ(feed.GetNextNote(tiles, true)->index, 2);
    EXPECT_FALSE(tiles[1].consumed);  // the opponent's tile in between is passed over, not taken
    EXPECT_EQ(feed.GetNextNote(tiles, true)->index, 4);
    EXPECT_EQ(feed.GetNextNote(tiles, true), nullptr);  // the cursor is on the last tile
    EXPECT_EQ(feed.GetNextNoteTemp(tiles, true), nullptr);
}

TEST(HopTileFeedTest, OpponentTilesComeOncePastTheirTimeOnePerCall) {
    auto tiles = Tiles({{0.5f, false}, {0.6f, true}, {0.7f, false}, {2.0f, false}, {0.9f, false}});
    HopTileFeed feed;
    feed.Reset(tiles, 0.0f);
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 0.5f, true), nullptr);  // strictly before the time
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 0.75f, true)->index, 0);
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 0.75f, true)->index, 2);  // two due together: the next call
    // The search runs past a tile still in the future to a later one in chart order that is due.
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 1.0f, true)->index, 4);
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 1.0f, true), nullptr);
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 3.0f, true), nullptr);  // index 3 lies before the cursor now
    EXPECT_FALSE(tiles[1].consumed);
}

TEST(HopTileFeedTest, ResetHandsEveryTileOutAgainAndEmptyChartsAnswerNone) {
    auto tiles = Tiles({{0.5f, true}, {0.6f, false}, {0.7f, true}});
    HopTileFeed feed;
    feed.Reset(tiles, 0.0f);
    feed.GetNextNote(tiles, true);
    feed.GetNextNote(tiles, true);
    feed.GetOpNoteByTime(tiles, 5.0f, true);
    feed.Reset(tiles, 0.0f);
    for (const HopTile& t : tiles) EXPECT_FALSE(t.consumed);
    EXPECT_EQ(feed.GetNextNote(tiles, true)->index, 0);
    EXPECT_EQ(feed.GetOpNoteByTime(tiles, 5.0f, true)->index, 1);
    // A later start passes the player cursor over the tiles before it.
    feed.Reset(tiles, 0.65f);
    EXPECT_EQ(feed.currentNoteIndex, 1);
    EXPECT_EQ(feed.GetNextNote(tiles, true)->index, 2);

    std::vector<HopTile> none;
    feed.Reset(none, 0.0f);
    EXPECT_EQ(feed.GetNextNote(none, true), nullptr);
    EXPECT_EQ(feed.GetNextNoteTemp(none, true), nullptr);
    EXPECT_EQ(feed.GetOpNoteByTime(none, 9.0f, true), nullptr);
}

}  // namespace
