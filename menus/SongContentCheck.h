#pragma once
// A look over the catalogue for songs whose files the game cannot find: the stage, the normal
// chart and the tracks of every song in the build. Such a song keeps its row (the match falls back
// to the tutorial chart, or tells the player the song cannot be loaded); the check only says so in
// the log, once per song, when the list is built. Songs served from an asset pack are checked when
// their pack arrives.

#include <string>
#include <vector>

#include "core/Song.h"
#include "core/SongData.h"

namespace game {

class SongContentCheck {
  public:
    // The resource paths of the parts of a song in the build that are missing, in the order stage,
    // chart, instrumental, vocals; empty when all are there or the song comes from an asset pack.
    static std::vector<std::string> MissingParts(const Song& song);
    // One warning per song with missing parts; answers how many songs had some.
    static int LogMissingParts(const SongData& catalogue);
};

}  // namespace game
