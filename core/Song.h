#pragma once
// One entry of the song catalogue: identity, display texts, the base name of its chart and audio
// files, its week, note-speed multiples, advert price and per-song switches.

#include <memory>
#include <optional>
#include <string>

#include "core/GameMode.h"

namespace engine {
class Sprite;
}

namespace game {

class Song {
public:
    static constexpr const char* TutorialId = "tutorial";

    Song() = default;
    Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
         bool hasSongData, bool hasVocal);

    std::string songName;
    std::string singer;
    std::string id;
    std::string fileId;
    float speedMultipleEasy = 1.0f;
    float speedMultiple = 1.0f;
    float speedMultipleHard = 1.0f;
    bool hasVocal = true;
    // Renumbered in memory by the play state at start-up (0, 1, 2... in story order).
    int week = 1;
    std::string weekId;
    // Portraits of the player's character and of the opponent (the song's icon); may be none.
    std::shared_ptr<engine::Sprite> myCharacterIcon;
    std::shared_ptr<engine::Sprite> opCharacterIcon;
    bool isDataSwap = false;
    bool isSelectBackground = true;
    bool isIncludeInBuild = true;
    bool isFastFollow = false;
    bool isInstallTime = false;
    bool isMappingNote = false;
    bool hasNoteUpMode = true;
    bool isFreePlayOnly = false;
    float startTime = 0.0f;
    float endTime = 0.0f;

    bool unlock() const { return unlock_; }
    bool IsOnline() const { return isOnline_; }
    bool hasSongData() const { return hasSongData_; }
    int costAds() const { return costAds_; }
    const std::string& songNameUnicode() const { return songNameUnicode_; }
    const std::string& singerUnicode() const { return singerUnicode_; }

    // The week the catalogue gave the song, before any renumbering: week order always starts from
    // it, so ordering twice (cached, then fresh remote values) gives the same weeks.
    int AuthoredWeek();

    std::string GetFileId() const;
    std::string InstClipName() const;
    std::string VoicesClipName() const;
    float GetSpeedMultiple(Difficulty difficulty) const;
    bool IsNoteUpUnlocked() const;
    void UnlockNoteUp() const;
    bool IsChar2Unlocked() const;
    void UnlockChar2() const;
    void RefreshSearchKeys();
    void LogSongInfo() const;

private:
    friend class SongData;  // the catalogue reader fills the read-only fields
    bool unlock_ = false;
    bool isOnline_ = false;
    bool hasSongData_ = true;
    int costAds_ = 0;
    std::string songNameUnicode_;
    std::string singerUnicode_;
    std::optional<int> authoredWeek_;
};

}  // namespace game
