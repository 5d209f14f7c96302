// The play state's song road: starting, advancing and replaying songs, the run's scores, high
// scores and the HARD unlocks.

#include <algorithm>
#include <optional>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/StoreProvider.h"
#include "engine/Log.h"

namespace game {
namespace {

// The key of a song's HARD unlock in a mode, or none when the mode keeps no such unlock.
std::optional<std::string> HardModeSongKey(GameMode mode, const std::string& id) {
    switch (mode) {
        case GameMode::FreePlay:
        // Both modes use the bare id, so an unlock earned in one holds in the other.
        case GameMode::FreePlayNoteUp: return id;
        case GameMode::PebblonFreePlay: return GameStatic::MakeKeyForPebblonMode(id);
        case GameMode::FreePlayShottingGame: return GameStatic::MakeKeyForShottingGameMode(id);
        case GameMode::TwoJondal: return GameStatic::MakeKeyForTwoJondalMode(id);
        default: return std::nullopt;
    }
}

std::string HardModeWeekKey(GameMode mode, int week) {
    // Any mode other than StoryMode takes the second prefix, so callers should pass a story mode:
    // StoryModeNoteUp with week 3 gives "noteup-week-3".
    return (mode == GameMode::StoryMode ? "week-" : "noteup-week-") + std::to_string(week);
}

}  // namespace

int LevelController::IndexOf(const std::string& id) const {
    for (size_t i = 0; i < listSong.size(); ++i)
        if (listSong[i]->id == id) return static_cast<int>(i);
    return -1;
}

void LevelController::PrepareStartGame(GameMode mode, const std::string& levelId, bool tryWeek) {
    songStarted_ = true;
    numRevival = 0;
    isTryWeek = tryWeek;
    // The list is switched before the id is looked up, since the index found below must refer to
    // the new mode's list.
    if (mode != gameMode) {
        gameMode = mode;
        UpdateListSong();
    }
    std::string id = levelId;
    int found = -1;
    if (mode == GameMode::StoryMode || mode == GameMode::EventMode || mode == GameMode::StoryModeNoteUp) {
        // An empty id stands for the first song of currentWeek, so the caller has to set
        // currentWeek beforehand.
        if (id.empty()) {
            SongList week = GetWeekSong(currentWeek);
            if (!week.empty()) id = week.front()->id;
        }
        isSwapCharacter = false;
        // In event mode the week must match as well, so an id that occurs in several weeks
        // resolves to the one in currentWeek.
        for (size_t i = 0; i < listSong.size() && found < 0; ++i)
            if (listSong[i]->id == id && (mode != GameMode::EventMode || listSong[i]->week == currentWeek))
                found = static_cast<int>(i);
    } else {
        found = IndexOf(id);
    }
    // An unknown id falls back to the first song. With an empty list the index is still 0, and
    // GetCurrentSong then returns null.
    if (found < 0) {
        found = 0;
        engine::Debug::LogError("Can not find level id " + id);
    }
    currentSongId = found;
    // In free play the week follows the chosen song; the other modes keep currentWeek as it was.
    if (mode == GameMode::FreePlay)
        if (auto song = GetCurrentSong()) currentWeek = song->week;
}

// Differs from PrepareStartGame only in resetting the scores, so calling that one alone carries
// the running totals on.
void LevelController::StartGame(GameMode mode, const std::string& levelId, bool tryWeek) {
    PrepareStartGame(mode, levelId, tryWeek);
    currentScore = 0;
    weekScore = 0;
    // Renumbered weeks start at 0, so -1 matches none of them and the first AddScore opens a new
    // week total.
    weekOfScore = -1;
}

std::shared_ptr<Song> LevelController::NextSong() {
    if (customSongData) {
        ResetCustomSong();
        return nullptr;
    }
    std::shared_ptr<Song> next;
    // On the last song the index stays where it is and next remains null, which the steps below
    // read as the end of the list.
    if (currentSongId < static_cast<int>(listSong.size()) - 1) {
        ++currentSongId;
        next = GetCurrentSong();
    }
    numRevival = 0;
    const int unlocked = GetCurrentWeekUnlock();
    // With week 2 unlocked, a next song of week 3 raises the unlock to 3, while one of week 2
    // changes nothing; reaching the end of the list also raises it. This has to come before the
    // returns below, which would skip it.
    if (IsStoryMode() && !isTryWeek && (!next || next->week > unlocked)) SetCurrentWeekUnlock(unlocked + 1);

    const bool weekBound = gameMode == GameMode::EventMode || (IsStoryMode() && isTryWeek);
    if (weekBound) {
        // An event or tried week ends here instead of running into the following one.
        // currentSongId may already have moved on, but currentWeek has not, and ReplaySong uses it
        // to find the week again.
        if (!next || next->week > currentWeek || next->week > GameConfig::maxWeek) return nullptr;
        currentWeek = next->week;
        return next;
    }
    if (next && next->week > GameConfig::maxWeek) return nullptr;
    if (auto current = GetCurrentSong()) currentWeek = current->week;
    return next;
}

std::shared_ptr<Song> LevelController::ReplaySong() {
    currentScore = 0;
    weekScore = 0;
    weekOfScore = -1;
    numRevival = 0;
    // Modes played by week restart at the first song of currentWeek; the others repeat the current
    // song.
    switch (gameMode) {
        case GameMode::StoryMode:
        case GameMode::EventMode:
        case GameMode::CharacterTest:
        case GameMode::StoryModeNoteUp: {
            SongList week = GetWeekSong(currentWeek);
            if (week.empty()) {
                engine::Debug::LogError("ReplaySong: week " + std::to_string(currentWeek) + " has no song");
                return GetCurrentSong();
            }
            currentSongId = std::max(0, IndexOf(week.front()->id));
            return week.front();
        }
        default: return GetCurrentSong();
    }
}

std::shared_ptr<Song> LevelController::PreviousSong() {
    numRevival = 0;
    if (currentSongId < 1) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

// Has to run before NextSong moves currentSongId, because the unlock looks at the song just played
// and the one after it.
void LevelController::EndSong() { UnlockHardModeOnClear(); }

// Only a clear on normal difficulty unlocks. Story modes unlock a whole week, and only at its last
// song; other modes unlock song by song.
void LevelController::UnlockHardModeOnClear() {
    if (gameDifficultMode != Difficulty::normal) return;
    if (!IsStoryMode()) {
        if (auto song = GetCurrentSong()) SetSongUnlockHardMode(gameMode, song->id);
    } else if (IsClearWeek()) {
        SetWeekUnlockHardMode(gameMode, currentWeek);
    }
}

void LevelController::AddScore(int score) {
    currentScore += score;
    auto song = GetCurrentSong();
    if (!song) {
        engine::Debug::LogError("AddScore: there is no current song; no high score is kept");
        return;
    }
    // A song of another week starts a new week total. In story mode, 100 and 150 in week 2 give a
    // weekScore of 250; 80 in week 3 then gives 80, while currentScore goes on to 330.
    if (song->week != weekOfScore) {
        weekScore = 0;
        weekOfScore = song->week;
    }
    if (IsStoryMode()) {
        weekScore += score;
        PlayerStatsStore::TrySetHighScore(eventId + "mode-story", currentScore);
        PlayerStatsStore::TrySetHighScore(eventId + "week-" + std::to_string(weekOfScore), weekScore);
    } else {
        // Outside story mode the record is for this song's score alone, not for the running total.
        PlayerStatsStore::TrySetHighScore(eventId + song->id, score);
    }
}

int LevelController::GetHighScore(int score, const std::string& key) const {
    // Story mode ignores key and reads the record of the whole run. The result is never below
    // score, even if the stored record is lower.
    return std::max(score, PlayerStatsStore::GetHighScore(eventId + (IsStoryMode() ? std::string("mode-story") : key)));
}

std::string LevelController::GetSongIdKey(const std::string& id) const {
    switch (gameMode) {
        case GameMode::PebblonFreePlay: return GameStatic::MakeKeyForPebblonMode(id);
        case GameMode::FreePlayShottingGame: return GameStatic::MakeKeyForShottingGameMode(id);
        default: return id;
    }
}

bool LevelController::IsClearWeek() const {
    if (!IsStoryMode()) return false;
    auto current = GetCurrentSong();
    auto next = GetNextSong();
    // The end of the list also counts as a cleared week. For songs of weeks 0, 0, 1 the answers
    // are false, true, true.
    return !next || (current && current->week < next->week);
}

bool LevelController::CanUnlockNextWeek() const {
    if (!IsStoryMode() || isTryWeek) return false;
    auto next = GetNextSong();
    // Tells in advance whether the next song lies in a locked week; NextSong is what raises the
    // unlock.
    return next && GetCurrentWeekUnlock() < next->week;
}

bool LevelController::CanUnlockSong() const {
    if (isTryWeek) return false;
    return IsStoryMode() && GameConfig::storyUnlocksSongs > 0;
}

void LevelController::ClearWeek() {
    // Drops only the running week total; currentScore and the stored records stay.
    weekScore = 0;
    weekOfScore = -1;
}

bool LevelController::IsSongUnlockHardMode(GameMode mode, const std::string& id) {
    auto key = HardModeSongKey(mode, id);
    // A mode without a key has nothing to unlock, so its songs count as open.
    return !key || StoreProvider::instance.HardModeUnlockStore().IsUnlocked(*key);
}

void LevelController::SetSongUnlockHardMode(GameMode mode, const std::string& id) {
    if (auto key = HardModeSongKey(mode, id)) StoreProvider::instance.HardModeUnlockStore().Set(*key, 1);
}

bool LevelController::IsWeekUnlockHardMode(GameMode mode, int week) {
    return StoreProvider::instance.HardModeUnlockStore().IsUnlocked(HardModeWeekKey(mode, week));
}

void LevelController::SetWeekUnlockHardMode(GameMode mode, int week) {
    StoreProvider::instance.HardModeUnlockStore().Set(HardModeWeekKey(mode, week), 1);
}

}  // namespace game
