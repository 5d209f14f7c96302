/*
 * Collects the resource paths of a song's parts that no lookup can find, and logs them for the
 * whole catalogue. LogMissingParts runs MissingParts on each song, turns a non-empty answer into
 * one warning and leaves the catalogue unchanged.
 */
#include "menus/SongContentCheck.h"

#include "chart/MusicPlayer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/ImageDownloader.h"

namespace game {

std::vector<std::string> SongContentCheck::MissingParts(const Song& song) {
    std::vector<std::string> missing;
    // Returns before any lookup, so an empty answer for such a song means unchecked, not complete.
    if (!song.isIncludeInBuild) return missing;
    if (!engine::Resources::HasPrefab("maps/" + song.id)) missing.push_back("maps/" + song.id);
    // A chart downloaded into the data folder is read before the content's.
    const std::string chart = song.GetFileId();
    // One copy is enough: the chart is reported when both lookups fail.
    if (!ImageDownloader::isFileExist("/" + chart + ".json") &&
        !engine::Resources::FindFile("Level/" + chart, {".json"}))
        missing.push_back("Level/" + chart);
    if (!MusicPlayer::TrackFile(song.InstClipName())) missing.push_back("MusicData/" + song.InstClipName());
    if (song.hasVocal && !MusicPlayer::TrackFile(song.VoicesClipName()))
        missing.push_back("MusicData/" + song.VoicesClipName());
    return missing;
}

int SongContentCheck::LogMissingParts(const SongData& catalogue) {
    int songs = 0;
    for (const auto& song : catalogue.listSong) {
        if (!song) continue;
        const std::vector<std::string> missing = MissingParts(*song);
        if (missing.empty()) continue;
        ++songs;
        std::string list;
        // The separator depends on what list already holds, so parts a and b grow it from "a" to
        // "a, b".
        for (const std::string& part : missing) list += (list.empty() ? "" : ", ") + part;
        engine::Debug::LogWarning("Song " + song->id + " in the catalogue is missing " + list +
                                  "; its row stays, and playing it falls back or reports the failure");
    }
    return songs;
}

}  // namespace game
