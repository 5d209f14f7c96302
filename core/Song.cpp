/*
 * Derives a song's file names, search keys, note speeds and unlock state from its catalogue
 * fields. The note-up and second-character unlocks are not held in the object but in PlayerPrefs,
 * under keys ending in the song id, so a renamed id starts locked again unless it is on the
 * default list.
 */
#include "core/Song.h"

#include <algorithm>

#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "menus/SwapCharacterSelect.h"

namespace game {
namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock,
           bool isOnline, bool hasSongData, bool hasVocal_)
    : songName(std::move(songName_)),
      singer(std::move(singer_)),
      id(std::move(id_)),
      fileId(std::move(fileId_)),
      hasVocal(hasVocal_),
      unlock_(unlock),
      isOnline_(isOnline),
      hasSongData_(hasSongData) {
    // Reads the members, since the constructor's parameters have been moved from by now.
    RefreshSearchKeys();
}

// The first call fixes the answer, so it has to come before week is renumbered. With week 3 at the
// first call, it still returns 3 after week becomes 0.
int Song::AuthoredWeek() {
    if (!authoredWeek_) authoredWeek_ = week;
    return *authoredWeek_;
}

std::string Song::GetFileId() const { return fileId.empty() ? id : fileId; }

std::string Song::InstClipName() const { return hasVocal ? GetFileId() + "_Inst" : GetFileId(); }

std::string Song::VoicesClipName() const { return hasVocal ? GetFileId() + "_Voices" : GetFileId(); }

float Song::GetSpeedMultiple(Difficulty difficulty) const {
    switch (difficulty) {
        case Difficulty::hard: return speedMultipleHard;
        case Difficulty::easy: return speedMultipleEasy;
        default: return speedMultiple;
    }
}

bool Song::IsNoteUpUnlocked() const { return engine::PlayerPrefs::GetInt("unlock-note_up-" + id, 0) > 0; }

void Song::UnlockNoteUp() const { engine::PlayerPrefs::SetInt("unlock-note_up-" + id, 1); }

// Songs on the default list count as unlocked without a stored flag.
bool Song::IsChar2Unlocked() const {
    if (engine::PlayerPrefs::GetInt("IsUnlockChar2" + id, 0) > 0) return true;
    const auto& free = SwapCharacterSelect::defaultUnlockSongIds;
    return std::find(free.begin(), free.end(), id) != free.end();
}

void Song::UnlockChar2() const { engine::PlayerPrefs::SetInt("IsUnlockChar2" + id, 1); }

// The keys are copies: run this again after singer or songName changes, or they keep the old text.
void Song::RefreshSearchKeys() {
    singerUnicode_ = StringUtils::ConvertStringToUnUnicode(singer);
    songNameUnicode_ = StringUtils::ConvertStringToUnUnicode(songName);
}

void Song::LogSongInfo() const {
    engine::Debug::Log("id :: " + id + " - fileID :: " + fileId + " - songName :: " + songName + " - singer :: " +
                       singer + " - unlock :: " + TrueFalse(unlock_) + " - isOnline :: " + TrueFalse(isOnline_) +
                       " - hasSongData :: " + TrueFalse(hasSongData_));
}

}  // namespace game
