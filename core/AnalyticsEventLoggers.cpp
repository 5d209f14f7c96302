/*
 * Holds the one registry object and builds the progression names by joining a mode's fixed prefix
 * to the song index, so index 7 gives "song_index_7" in the base game.
 */
#include "core/AnalyticsEventLoggers.h"

#include <string>

namespace game {

// Constant initialisation sets the registry up before dynamic initialisers run, so those can
// already use it.
constinit const AnalyticsEventLoggers AnalyticsEventLoggers::instance;

std::string AnalyticsEventLoggers::SongProgression(int songIndex) { return "song_index_" + std::to_string(songIndex); }

std::string AnalyticsEventLoggers::TwoPlayerSongProgression(int songIndex) {
    return "2jondal_song_index_" + std::to_string(songIndex);
}

std::string AnalyticsEventLoggers::NoteUpSongProgression(int songIndex) {
    return "noteup_song_index_" + std::to_string(songIndex);
}

std::string AnalyticsEventLoggers::BallHopSongProgression(int songIndex) {
    return "pebblon_song_index_" + std::to_string(songIndex);
}

std::string AnalyticsEventLoggers::ShootingSongProgression(int songIndex) {
    return "shooting_song_index_" + std::to_string(songIndex);
}

}  // namespace game
