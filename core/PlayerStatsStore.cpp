/*
 * Reads and writes the player's counters, scores and unlocks as preferences, with SaveInt pairing
 * each integer write with a save. Beside them, two flags and the selected gun live in static
 * memory for one run and go back to their initial state through a registered reset.
 */
#include "core/PlayerStatsStore.h"

#include <optional>

#include "core/GameConfig.h"
#include "core/GameStatics.h"
#include "engine/PlayerPrefs.h"

namespace game {
namespace {

// An empty optional means the gun has not been read yet. As a function-local static it is built on
// first use, whatever the order of static initialisation.
std::optional<std::string>& SelectedGun() {
    static std::optional<std::string> gun;
    return gun;
}

// The comma expression runs the registration during static initialisation and then yields true as
// the constant's value.
const bool kResetRegistered = (RegisterStaticReset([] {
                                   PlayerStatsStore::freeRevivalOffered = false;
                                   PlayerStatsStore::firstHomeVisitPending = true;
                                   // Emptied rather than set to an id, so the next selectedGunId
                                   // reads the preference again.
                                   SelectedGun().reset();
                               }),
                               true);

void SaveInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace

// Assigning through the reference changes only the copy in memory, and SetCurrentGunId changes
// only the preference. Once the copy is filled, neither follows the other until the reset.
std::string& PlayerStatsStore::selectedGunId() {
    if (!SelectedGun()) SelectedGun() = CurrentGunId();
    return *SelectedGun();
}

int PlayerStatsStore::GetSessionCount() { return engine::PlayerPrefs::GetInt("number_time_play_game", 0); }

void PlayerStatsStore::IncrementSessionCount() { SaveInt("number_time_play_game", GetSessionCount() + 1); }

int PlayerStatsStore::GetSongsPlayed() { return engine::PlayerPrefs::GetInt("number_time_play_song", 0); }

void PlayerStatsStore::IncrementSongsPlayed() { SaveInt("number_time_play_song", GetSongsPlayed() + 1); }

int PlayerStatsStore::GetHighScore(const std::string& key) { return engine::PlayerPrefs::GetInt("high_score_" + key, 0); }

bool PlayerStatsStore::TrySetHighScore(const std::string& key, int score) {
    // An equal score is no record: with 500 stored, 500 answers false and 501 is saved. A missing
    // entry reads as 0, so a first score of 0 is not stored.
    if (GetHighScore(key) >= score) return false;
    SaveInt("high_score_" + key, score);
    return true;
}

bool PlayerStatsStore::IsCharacterUnlocked(const std::string& characterId) {
    // Any value above 0 means unlocked, so SetCharacterUnlocked with 0 locks the character again.
    return engine::PlayerPrefs::GetInt("unlock_char_" + characterId, 0) > 0;
}

void PlayerStatsStore::SetCharacterUnlocked(const std::string& characterId, int value) {
    SaveInt("unlock_char_" + characterId, value);
}

int PlayerStatsStore::PlayerExp() { return engine::PlayerPrefs::GetInt(kPlayerExpKey, 0); }

std::string PlayerStatsStore::CurrentGunId() {
    return engine::PlayerPrefs::GetString("current_gun_id", GameConfig::defaultGunId);
}

void PlayerStatsStore::SetCurrentGunId(const std::string& gunId) { engine::PlayerPrefs::SetString("current_gun_id", gunId); }

}  // namespace game
