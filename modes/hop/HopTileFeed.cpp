/*
 * Hands out tiles by scanning forward from a cursor for each side, with the consumed flag on the
 * tile deciding whether it may still be given.
 */
#include "modes/hop/HopTileFeed.h"

namespace game {

void HopTileFeed::Reset(std::vector<HopTile>& tiles, float startTime) {
    currentOpNoteIndex = 0;
    currentNoteIndex = -1;
    for (int i = static_cast<int>(tiles.size()) - 1; i >= 0; --i) {
        HopTile& t = tiles[static_cast<size_t>(i)];
        t.consumed = false;
        // The scan runs backwards, so the first match is the latest tile before startTime; after
        // it the index test fails, and the loop goes on only to clear the flags.
        if (t.time < startTime && currentNoteIndex < i) currentNoteIndex = i;
    }
}

int HopTileFeed::FindNext(const std::vector<HopTile>& tiles, bool mustHit) const {
    const int count = static_cast<int>(tiles.size());
    if (currentNoteIndex >= count - 1) return -1;
    for (int i = currentNoteIndex + 1; i < count; ++i) {
        const HopTile& t = tiles[static_cast<size_t>(i)];
        if (t.mustHit == mustHit && !t.consumed) return i;
    }
    return -1;
}

HopTile* HopTileFeed::GetNextNote(std::vector<HopTile>& tiles, bool mustHit) {
    int i = FindNext(tiles, mustHit);
    if (i < 0) return nullptr;
    currentNoteIndex = i;
    HopTile& t = tiles[static_cast<size_t>(i)];
    t.consumed = true;
    return &t;
}

HopTile* HopTileFeed::GetNextNoteTemp(std::vector<HopTile>& tiles, bool mustHit) const {
    int i = FindNext(tiles, mustHit);
    // The pointer leads into the caller's vector, so it must not be kept across a change of the
    // vector's size.
    return i < 0 ? nullptr : &tiles[static_cast<size_t>(i)];
}

HopTile* HopTileFeed::GetOpNoteByTime(std::vector<HopTile>& tiles, float time, bool mustHit) {
    const int count = static_cast<int>(tiles.size());
    if (currentOpNoteIndex > count - 1) return nullptr;
    for (int i = currentOpNoteIndex; i < count; ++i) {
        HopTile& t = tiles[static_cast<size_t>(i)];
        if (t.mustHit != mustHit && !t.consumed && t.time < time) {
            t.consumed = true;
            // The cursor stays on the tile just taken; its consumed flag makes the next search
            // pass it.
            currentOpNoteIndex = i;
            return &t;
        }
    }
    return nullptr;
}

}  // namespace game
