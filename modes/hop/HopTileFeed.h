#pragma once
// The ball-hop song clock's three cursors over a chart's tiles (kept in chart order): the player's
// next tile, a peek at it, and the opponent's next tile once its time has passed. A tile handed
// out is marked consumed and never handed out again until Reset. Tiles of the other side between
// two of one side's are passed over without being marked.

#include <vector>

#include "chart/HopLevelData.h"

namespace game {

class HopTileFeed {
public:
    // The index of the last player tile handed out (-1 before the first).
    int currentNoteIndex = -1;
    // Where the search for the opponent's next tile starts.
    int currentOpNoteIndex = 0;

    // Both cursors back to the start; every tile can be handed out again. Tiles before startTime
    // count as already passed by the player cursor.
    void Reset(std::vector<HopTile>& tiles, float startTime);
    // The next tile of the side after the player cursor that is not consumed, marked and taken; none
    // when the cursor is on the last tile.
    HopTile* GetNextNote(std::vector<HopTile>& tiles, bool mustHit);
    // The same tile, left where it is.
    HopTile* GetNextNoteTemp(std::vector<HopTile>& tiles, bool mustHit) const;
    // The first tile at or after the opponent cursor of the other side, not consumed, whose time is
    // strictly before `time` (looking to the end of the list); marked and taken.
    HopTile* GetOpNoteByTime(std::vector<HopTile>& tiles, float time, bool mustHit);

private:
    int FindNext(const std::vector<HopTile>& tiles, bool mustHit) const;
};

}  // namespace game
