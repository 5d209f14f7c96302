/*
 * Finds one song in the level controller's list, by id or by position, and takes the match, the
 * icon and the texts from it. The song is looked up again at each call, so a changed list is
 * followed and a failure can be reported more than once. Without a song the match fails, the icon
 * is null, the description is empty and keywords stay as they are.
 */
#include "progression/filters/SongFilter.h"

#include "core/LevelController.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "progression/filters/FilterFailure.h"

namespace game {
namespace {
const LevelController::SongList& Songs() {
    // Lives as long as the program, so a reference to it can be returned when there is no level
    // controller.
    static const LevelController::SongList none;
    LevelController* level = LevelController::ins.get();
    return level ? level->listSong : none;
}
}  // namespace

std::shared_ptr<Song> SongFilter::GetTargetSong() const {
    const auto& songs = Songs();
    if (targetSpecificSong) {
        std::shared_ptr<Song> found;
        int matches = 0;
        // Runs through the whole list instead of stopping at the first hit, because an id held by
        // two songs counts as a failure.
        for (const auto& song : songs)
            if (song && song->id == songId && matches++ == 0) found = song;
        if (matches == 1) return found;
        FilterFailure::Report("Song filter " + name + (matches == 0 ? " has no song with id " : " has more than one song with id ") +
                              songId);
        return nullptr;
    }
    if (songIndex < 0) {
        FilterFailure::Report("Song filter " + name + " has a negative index " + std::to_string(songIndex));
        return nullptr;
    }
    // An empty list gives null without a report, so a FilterFailure watch does not notice it.
    if (songs.empty()) return nullptr;
    if (static_cast<size_t>(songIndex) < songs.size()) return songs[static_cast<size_t>(songIndex)];
    // Too large an index falls back to the last song: with three songs, index 7 gives the third.
    // This is logged but not reported as a failure, so the filter still answers.
    engine::Debug::LogError("Song filter " + name + " has index is out of range" + std::to_string(songIndex));
    return songs.back();
}

bool SongFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    if (!record) return false;
    auto song = GetTargetSong();
    return song && record->SongId == song->id;
}

std::shared_ptr<engine::Sprite> SongFilter::Icon() {
    auto song = GetTargetSong();
    return song ? song->opCharacterIcon : nullptr;
}

std::string SongFilter::ReplaceKeywords(std::string text) {
    auto song = GetTargetSong();
    if (!song) return text;
    text = ReplaceAll(std::move(text), "~songName~", song->songName);
    text = ReplaceAll(std::move(text), "~singer~", song->singer);
    return ReplaceAll(std::move(text), "~week~", std::to_string(song->week));
}

std::string SongFilter::Description() {
    auto song = GetTargetSong();
    return song ? "Play " + song->songName + " song" : std::string();
}

void SongFilter::Read(const engine::JsonNode& data, const FilterReader&) {
    targetSpecificSong = data["targetSpecificSong"].AsBool();
    songId = data["songId"].AsString();
    songIndex = data["songIndex"].AsInt();
}

}  // namespace game
