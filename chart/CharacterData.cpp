/*
 * Looks up a song's instrument offsets; the returned reference points into the CharacterData and
 * dies with it.
 */
#include "chart/CharacterData.h"

namespace game {

const std::vector<int>& CharacterData::GetInstOffsets(const std::string& songId) const {
    for (const CharacterSongData& entry : instOffsets)
        if (entry.songId == songId) return entry.instOffsets;
    return commonInstOffsets;
}

}  // namespace game
