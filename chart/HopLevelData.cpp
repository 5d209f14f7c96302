/*
 * A chart text becomes a flat tile list in three steps that must keep their order: ReadHopChart
 * collects the tiles, SplitLongTiles rebuilds the list with long tiles cut up, and LinkTiles sets
 * the neighbour pointers. Linking comes last because the pointers refer to elements of the
 * finished vector.
 */
#include "chart/HopLevelData.h"

#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "modes/hop/HopModeConfig.h"

namespace game {

HopLevelData::HopLevelData(std::string songId_, const std::string& chartFileName) {
    songId = std::move(songId_);
    engine::Debug::Log("Load file name " + chartFileName);
    try {
        // A persistent text ends the search even when it cannot be read; the resource is tried
        // only when there is no such text.
        if (auto text = PersistentChartText(chartFileName)) {
            ReadHopChart(*text, "/" + chartFileName + ".json");
            return;
        }
        const std::string resource = "Level/" + chartFileName;
        if (auto asset = engine::Resources::Load<engine::TextAsset>(resource)) {
            ReadHopChart(asset->text, resource);
            return;
        }
        engine::Debug::LogError("Khong tim thay Level " + chartFileName);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

bool HopLevelData::ReadHopChart(std::string_view text, std::string_view source) {
    auto doc = ParseChart(text, kShortFormCount, source);
    // Leaving here keeps the header and tiles from any earlier read.
    if (!doc) return false;
    ReadHeader(*doc);
    tiles.clear();
    for (const engine::JsonNode& segment : (*doc)["track_1"].Elements()) {
        // Counts rows within one segment and starts again at the next, so these indices repeat
        // until SplitLongTiles renumbers the tiles.
        int r = 0;
        for (const engine::JsonNode& row : segment["notes"].Elements()) {
            for (const engine::JsonNode& section : row.Elements()) {
                const int noteId = section["note_id"].AsInt();
                if (noteId < 0) continue;
                const engine::JsonNode& tag = section["note_tag"];
                tiles.emplace_back(r, section["start_time"].AsFloat(), noteId, section["mustHitSection"].AsBool(),
                                   section["length"].AsFloat(), tag.IsNull() ? std::string() : tag.ToString());
            }
            ++r;
        }
    }
    SplitLongTiles();
    LinkTiles();
    return true;
}

void HopLevelData::SplitLongTiles() {
    const float step = HopModeConfig::splitStep;
    std::vector<HopTile> split;
    split.reserve(tiles.size());
    bool capped = false;
    for (HopTile& tile : tiles) {
        // Written as "not at least" so that a length that is not a number stays one tile.
        if (!(tile.length >= 2.0f * step) || !(step > 0.0f)) {
            split.push_back(std::move(tile));
            continue;
        }
        // With a step of 0.5, a length of 1.75 gives 3 pieces, at 0, 0.5 and 1.0 after the tile's
        // time. A length of 0.75 is under two steps and stays whole.
        int n = engine::Mathf::FloorToInt(tile.length / step);
        if (n > kMaxPiecesPerTile) {
            n = kMaxPiecesPerTile;
            capped = true;
        }
        for (int i = 0; i < n; ++i) {
            HopTile piece(0, tile.time + step * static_cast<float>(i), tile.noteId, tile.mustHit, tile.length, tile.tag);
            // Only cut tiles get these flags; a tile left whole keeps both false.
            piece.isContinuation = i > 0;
            piece.isLast = i == n - 1;
            split.push_back(std::move(piece));
        }
    }
    if (capped)
        engine::Debug::LogWarning("Ball-hop chart " + songId + ": a tile is too long; it is cut to " +
                                  std::to_string(kMaxPiecesPerTile) + " pieces");
    for (size_t i = 0; i < split.size(); ++i) split[i].index = static_cast<int>(i);
    tiles = std::move(split);
}

// Must run again after anything that adds, removes or reallocates tiles, since the pointers go
// into the vector's storage.
void HopLevelData::LinkTiles() {
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].previous = i > 0 ? &tiles[i - 1] : nullptr;
        tiles[i].next = i + 1 < tiles.size() ? &tiles[i + 1] : nullptr;
    }
}

void HopLevelData::SwapTileSides() {
    for (HopTile& tile : tiles) tile.mustHit = !tile.mustHit;
}

}  // namespace game
