#pragma once
// The player's counters and records in the preference store: launches, songs started, high
// scores, unlocked characters, experience and the gun in use. Counters and records are saved at
// each write.

#include <string>

namespace game {

class PlayerStatsStore {
public:
    // Flags of one run of the application.
    static inline bool freeRevivalOffered = false;
    static inline bool firstHomeVisitPending = true;
    static constexpr const char* kPlayerExpKey = "player_exp";

    // The gun in use in the shooting mode, held in memory; read from CurrentGunId on first use.
    static std::string& selectedGunId();

    static int GetSessionCount();
    static void IncrementSessionCount();
    static int GetSongsPlayed();
    static void IncrementSongsPlayed();
    static int GetHighScore(const std::string& key);
    // Stores the score only when it is above the stored one; answers whether it did.
    static bool TrySetHighScore(const std::string& key, int score);
    static bool IsCharacterUnlocked(const std::string& characterId);
    static void SetCharacterUnlocked(const std::string& characterId, int value);
    static int PlayerExp();
    static std::string CurrentGunId();
    static void SetCurrentGunId(const std::string& gunId);  // not saved at once
};

}  // namespace game
