#pragma once
// The ball-hop variant of a chart: the same header, and instead of rows a flat list of tiles, one
// per section to jump on, in chart order (never sorted by time). Long tiles are split into pieces
// `HopModeConfig::splitStep` apart, and every tile knows its neighbours.
//
// The text comes from the persistent data folder ("<name>.json") or the resource "Level/<name>";
// there is no stage chart and no tutorial fallback, and the short form "q1" is not expanded (so
// tags written with it read as ""). An unreadable chart is logged and leaves no tiles.

#include <string>
#include <string_view>
#include <vector>

#include "chart/LevelData.h"

namespace game {

struct HopTile {
    HopTile() = default;
    HopTile(int index, float time) : index(index), time(time) {}
    HopTile(int index, float time, int noteId, bool mustHit, float length, std::string tag)
        : index(index), time(time), noteId(noteId), mustHit(mustHit), length(length), tag(std::move(tag)) {}

    int index = 0;
    float time = 0.0f;
    int noteId = 0;
    bool mustHit = false;
    float length = 0.0f;  // split pieces keep the whole length of their tile
    bool isContinuation = false;
    bool isLast = false;
    std::string tag;
    // Neighbours in the chart's tile list; they live as long as the list does.
    HopTile* previous = nullptr;
    HopTile* next = nullptr;
    bool isFocusHandled = false;
    // Set by the ball-hop song clock once the tile has been handed out.
    bool consumed = false;
};

class HopLevelData : public LevelData {
public:
    static constexpr int kShortFormCount = 14;  // "a1" to "p1"
    // A tile is split into at most this many pieces (ten minutes at the default step).
    static constexpr int kMaxPiecesPerTile = 3000;

    HopLevelData() = default;
    HopLevelData(std::string songId, const std::string& chartFileName);
    // The tiles point at each other: a copy would point into the original.
    HopLevelData(const HopLevelData&) = delete;
    HopLevelData& operator=(const HopLevelData&) = delete;
    HopLevelData(HopLevelData&&) = default;
    HopLevelData& operator=(HopLevelData&&) = default;

    std::vector<HopTile> tiles;

    // Reads a chart text into the header and tiles (split and linked); false, logged, when the text
    // is not a chart.
    bool ReadHopChart(std::string_view text, std::string_view source);
    void SplitLongTiles();
    void LinkTiles();
    void SwapTileSides();
};

}  // namespace game
