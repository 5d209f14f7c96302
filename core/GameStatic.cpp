/*
 * Keeps each per-song fact as one integer under a prefix plus the song key, with a missing entry
 * reading as 0, and the recent unlocks as one comma-separated text. The unlock operations write
 * three entries that belong together: the song's flag, the recent list and the total. Searches
 * over the catalogue go through LevelController and answer 0, null or nothing when there is none.
 */
#include "core/GameStatic.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameStatics.h"
#include "core/LevelController.h"
#include "core/StringUtils.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "menus/ListSongController.h"
#include "services/ImageDownloader.h"

namespace game {
namespace {

const bool kResetRegistered = (RegisterStaticReset([] { GameStatic::ins = nullptr; }), true);

// Saves after each write, so an unlock or advert count is not lost if the game is killed soon
// after.
void SaveInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace

// A later scene's component takes over the reference from an earlier one.
void GameStatic::Awake() { ins = this; }

void GameStatic::setSongStatus(const std::string& key, int value) { SaveInt("unlock_song_" + key, value); }

bool GameStatic::isSongUnlock(const std::string& key) {
    // With no adverts required every song is open, whatever is stored; getFirstSongLock then
    // answers 0 and unlockRandomSong finds nothing to unlock.
    if (GameConfig::adsToUnlockSong < 1) return true;
    return engine::PlayerPrefs::GetInt("unlock_song_" + key, 0) > 0;
}

int GameStatic::getNumberAdsOfSong(const std::string& key) { return engine::PlayerPrefs::GetInt("ads_song_" + key, 0); }

void GameStatic::setNumberAdsOfSong(const std::string& key, int value) { SaveInt("ads_song_" + key, value); }

bool GameStatic::isFavoriteSong(const std::string& songId) {
    return engine::PlayerPrefs::GetInt("favorite_song_" + songId, 0) > 0;
}

void GameStatic::setFavoriteSong(const std::string& songId, int value) { SaveInt("favorite_song_" + songId, value); }

int GameStatic::getHighScoreStar(const std::string& songId) {
    return engine::PlayerPrefs::GetInt("high_score_star_" + songId, 0);
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() {
    const std::string text = engine::PlayerPrefs::GetString("last_songs_unlock", "");
    // A list never written gives no ids, rather than whatever splitting an empty text would yield.
    if (text.empty()) return {};
    return StringUtils::Split(text, ',');
}

void GameStatic::setListLastSongsUnlock(const std::string& text) {
    engine::PlayerPrefs::SetString("last_songs_unlock", text);
    engine::PlayerPrefs::Save();
}

// The new id goes last, so the oldest is at the front. With a limit of 3, "a,b,c" plus d becomes
// "b,c,d". At most one entry is dropped per call, so a list longer than the limit keeps its length
// instead of shrinking to it.
void GameStatic::setLastSongsUnlock(const std::string& songId) {
    const std::vector<std::string> list = getListLastSongsUnlock();
    std::string text;
    // Below the limit every entry stays; at or above it the oldest one goes.
    size_t keepFrom = static_cast<int>(list.size()) < GameConfig::maxLastUnlockedSongs ? 0 : 1;
    for (size_t i = keepFrom; i < list.size(); ++i) text += list[i] + ",";
    setListLastSongsUnlock(text + songId);
}

int GameStatic::getTotalNumberSongUnlock() { return engine::PlayerPrefs::GetInt("total_number_song_unlock", 0); }

void GameStatic::setTotalNumberSongUnlock(int value) { SaveInt("total_number_song_unlock", value); }

void GameStatic::countTotalNumberSongUnlock() { setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1); }

// Nothing checks whether the key is already unlocked: a repeated call adds the id to the recent
// list again and raises the total again.
void GameStatic::UnlockSong(const std::string& key, int /*unused*/) {
    setSongStatus(key, 1);
    setLastSongsUnlock(key);
    countTotalNumberSongUnlock();
}

// If the songs at indexes 0 to 2 are open and the one at 3 is locked, the answer is 2. A result of
// 0 therefore does not tell whether a locked song exists.
int GameStatic::getFirstSongLock() {
    if (!LevelController::ins) return 0;
    const auto& songs = LevelController::ins->listSong;
    // A song free in the catalogue is open whatever the stored flags say.
    for (size_t k = 0; k < songs.size(); ++k)
        if (!songs[k]->unlock() && !isSongUnlock(songs[k]->id)) return k >= 1 ? static_cast<int>(k) - 1 : 0;
    return 0;
}

std::shared_ptr<Song> GameStatic::getSongByID(const std::string& songId) {
    return LevelController::ins ? LevelController::ins->GetSong(songId) : nullptr;
}

bool GameStatic::hasSongData(const std::string& songId) {
    const auto& ids = ListSongController::listSongIds;
    // The list of known ids is asked first, which spares the file check for those songs.
    if (std::find(ids.begin(), ids.end(), songId) != ids.end()) return true;
    return ImageDownloader::isFileExist("/" + songId + ".json");
}

void GameStatic::unlockRandomSong(int /*unused*/) {
    if (!LevelController::ins) return;
    // Collects songs that are neither free in the catalogue nor unlocked by the player, so the
    // draw cannot hit an open one.
    std::vector<std::shared_ptr<Song>> locked;
    for (const auto& song : LevelController::ins->listSong)
        if (!song->unlock() && !isSongUnlock(song->id)) locked.push_back(song);
    if (locked.empty()) return;
    // The draw leaves out the last locked song, as the unlock prompt always has.
    const int count = static_cast<int>(locked.size());
    // With four locked songs the call is Range(0, 3), whose upper end is left out, so the index is
    // 0, 1 or 2. A single locked song is taken without a draw.
    const int index = count > 1 ? engine::Random::Range(0, count - 1) : 0;
    const std::string id = locked[static_cast<size_t>(index)]->id;
    setSongStatus(id, 1);
    setLastSongsUnlock(id);
    countTotalNumberSongUnlock();
    // The song list is refreshed last, when the flag it may show is already stored; a scene
    // without a list just skips this.
    if (const GameStatic* statics = ins.get())
        if (ListSongController* list = statics->listSongController.get()) list->reload();
}

std::string GameStatic::MakeKeyForPebblonMode(const std::string& id) { return PREFIX_TWO_JONDAL + id; }

std::string GameStatic::MakeKeyForShottingGameMode(const std::string& id) { return PREFIX_SHOTTING_GAME + id; }

// Here the marker follows the id: "abc" becomes "abc-2jondal".
std::string GameStatic::MakeKeyForTwoJondalMode(const std::string& id) { return id + PREFIX_TWO_JONDAL; }

// The character comes before the song: song "abc" with character "bob" gives "ctest-bob-abc".
std::string GameStatic::MakeKeyForCharacterTestMode(const std::string& songId, const std::string& characterId) {
    return PREFIX_CHARACTER_TEST + characterId + "-" + songId;
}

}  // namespace game
