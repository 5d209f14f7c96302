#pragma once
// The game-wide play state: what is being played (game mode, difficulty, week, event, the current
// song and the song list it belongs to), the run's scores and the revive count of the current song.
// A component of the first scene that survives every scene change; a later copy (an event scene
// carries one) hands over its event catalogue and removes itself.

#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/Song.h"
#include "core/SongData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class AudioClip;
}
namespace platform {
class AudioAnalysisResult;
}

namespace game {

class LevelController : public engine::ComponentOf<LevelController> {
public:
    using SongList = std::vector<std::shared_ptr<Song>>;

    static inline engine::Ref<LevelController> ins;

    std::shared_ptr<SongData> songData;
    std::shared_ptr<SongData> songDataCharacterTest;
    std::shared_ptr<SongData> eventSongData;
    // The song list of the current game mode; currentSongId indexes it. Both lists hold the
    // catalogue's own songs, so a renumbered week shows in each.
    SongList listSong;
    SongList orderedSongs;
    int currentSongId = 0;
    GameMode gameMode = GameMode::FreePlay;
    GameMode gameModeChallenge = GameMode::FreePlay;
    Difficulty gameDifficultMode = Difficulty::normal;
    int currentScore = 0;
    int currentWeek = 0;
    bool isSwapCharacter = false;
    std::shared_ptr<platform::AudioAnalysisResult> customSongData;
    std::shared_ptr<engine::AudioClip> customAudioClip;
    // Prefix of score and week keys: the week event's id or a mode prefix; empty for the base game.
    std::string eventId;
    int numRevival = 0;
    engine::Ref<engine::GameObject> mapPreload;
    std::string mapPreloadId;
    int weekScore = 0;
    int weekOfScore = 0;
    bool isTryWeek = false;
    bool needUpdateListSong = false;
    bool isSelectPlayer1 = true;
    int currentCharacterIndex = 0;

    void Awake() override;
    void OnDestroy() override;

    bool IsTryWeek() const { return isTryWeek; }
    bool IsDefaultEventID() const { return eventId.empty() || eventId == "note-up"; }

    // Song lists and lookups.
    void PrepareListSong();
    void UpdateListSong();
    void ChangeListSongWeek(const std::string& spec);
    void SetGameMode(GameMode mode);
    bool IsStoryMode() const { return IsStoryGameMode(gameMode); }
    // None when currentSongId is outside the list (an empty catalogue, a shortened list).
    std::shared_ptr<Song> GetCurrentSong() const;
    std::shared_ptr<Song> GetNextSong() const;
    std::shared_ptr<Song> GetSong(const std::string& id) const;
    SongList GetWeekSong(int week) const;
    SongList GetWeekSong(const std::string& weekId) const;
    std::shared_ptr<Song> SetRandomSong() const;
    int GetMaxWeekLocal() const;
    // The last story week: the local ones and, after them, one per cross-promotion week banner.
    int GetMaxWeek() const;
    // Week banners of the legacy cross-promotion service (BannerAds::listWeekBanner).
    static int WeekBannerCount();
    int GetWeekBannerIndex() const;
    std::vector<std::string> GetListWeekName() const;

    // Mode and event switches.
    void EnterEventMode();
    void QuitEventMode();
    static int GetCurrentWeekUnlock();
    static void SetCurrentWeekUnlock(int week);
    void ApplyDefaultDifficulty();

    // Scene names by mode.
    static std::string GetSceneGameName();
    static std::string GetSceneGameChallengeName();

    // Boost availability.
    bool HasGhostTappingItem() const;
    bool HasLuckyStarBoostItem() const;

    void ResetCustomSong();

    // The song road: starting, advancing and replaying songs, scores and HARD unlocks.
    void StartGame(GameMode mode, const std::string& levelId, bool tryWeek);
    void PrepareStartGame(GameMode mode, const std::string& levelId, bool tryWeek);
    std::shared_ptr<Song> NextSong();
    std::shared_ptr<Song> ReplaySong();
    std::shared_ptr<Song> PreviousSong();
    void EndSong();
    void AddScore(int score);
    int GetHighScore(int score, const std::string& key) const;
    std::string GetSongIdKey(const std::string& id) const;
    bool IsClearWeek() const;
    bool CanUnlockNextWeek() const;
    bool CanUnlockSong() const;
    void ClearWeek();
    static bool IsSongUnlockHardMode(GameMode mode, const std::string& id);
    static void SetSongUnlockHardMode(GameMode mode, const std::string& id);
    static bool IsWeekUnlockHardMode(GameMode mode, int week);
    static void SetWeekUnlockHardMode(GameMode mode, int week);

private:
    void UnlockHardModeOnClear();
    int IndexOf(const std::string& id) const;
    int remoteConfigListener_ = 0;
    // A song has been started in this run: from then on the difficulty is the player's choice, and
    // remote values arriving late (even in the middle of a song) leave it as it is.
    bool songStarted_ = false;
};

}  // namespace game
