#pragma once
// The player's per-song facts in the preference store (unlocks, adverts watched towards them,
// favourites, the last unlocked songs, the number of unlocks) and the per-mode keys they are
// stored under. Every write is saved at once. Scenes that need it also carry one to hold a few
// references that other parts look up through `ins`.
//
// The preference operations do not depend on an instance, so they are class-wide: call them as
// GameStatic::isSongUnlock(key) whether or not the scene carries one.

#include <memory>
#include <string>
#include <vector>

#include "core/Song.h"
#include "core/SongData.h"
#include "engine/Component.h"

namespace game {

class GameController;
class ListSongController;

enum class ScreenKind { MAIN_MENU_SCREEN = 0, GAME_SCREEN = 1 };

class GameStatic : public engine::ComponentOf<GameStatic> {
public:
    static constexpr const char* PREFIX_TWO_JONDAL = "-2jondal";
    static constexpr const char* PREFIX_PEBBLON = "pebblon-";
    static constexpr const char* PREFIX_SHOTTING_GAME = "shotting-";
    static constexpr const char* PREFIX_CHARACTER_TEST = "ctest-";
    static constexpr const char* PREFIX_NOTE_UP = "note-up";

    // The component of the scene created last.
    static inline engine::Ref<GameStatic> ins;

    ScreenKind currentScreen = ScreenKind::MAIN_MENU_SCREEN;
    engine::Ref<ListSongController> listSongController;
    engine::Ref<GameController> gameController;
    int numberRevival = 0;
    std::shared_ptr<SongData> songData;

    void Awake() override;

    static void setSongStatus(const std::string& key, int value);
    static bool isSongUnlock(const std::string& key);
    static int getNumberAdsOfSong(const std::string& key);
    static void setNumberAdsOfSong(const std::string& key, int value);
    static bool isFavoriteSong(const std::string& songId);
    static void setFavoriteSong(const std::string& songId, int value);
    static int getHighScoreStar(const std::string& songId);
    static std::vector<std::string> getListLastSongsUnlock();
    static void setListLastSongsUnlock(const std::string& text);
    // Appends to the list of recent unlocks, dropping the oldest once it holds
    // GameConfig::maxLastUnlockedSongs ids.
    static void setLastSongsUnlock(const std::string& songId);
    static int getTotalNumberSongUnlock();
    static void setTotalNumberSongUnlock(int value);
    static void countTotalNumberSongUnlock();
    static void UnlockSong(const std::string& key, int unused = 0);
    // The index before the first locked song of the play state's list (0 when that is the first
    // song, or when every song is unlocked).
    static int getFirstSongLock();
    static std::shared_ptr<Song> getSongByID(const std::string& songId);
    // Whether the song's data is at hand: a song the list names as built in, or one whose data file
    // was downloaded to the data folder.
    static bool hasSongData(const std::string& songId);
    // Unlocks one locked song of the play state's list, drawn at random (the argument is not used),
    // records it as the latest unlock and refreshes the scene's song list; nothing when none is locked.
    static void unlockRandomSong(int unused = 0);

    // Per-mode song keys.
    static std::string MakeKeyForPebblonMode(const std::string& id);  // "-2jondal" + id
    static std::string MakeKeyForShottingGameMode(const std::string& id);
    static std::string MakeKeyForTwoJondalMode(const std::string& id);
    static std::string MakeKeyForCharacterTestMode(const std::string& songId, const std::string& characterId);
};

}  // namespace game
