#pragma once
// The player's selections (character, opponent, companion), story progress and leaderboard name.

#include <string>

#include "core/KeyValueStore.h"

namespace game {

class IPlayerProfileStore {
public:
    virtual ~IPlayerProfileStore() = default;
    virtual std::string InUseCharacter() = 0;
    virtual bool HasInUseCharacter() = 0;
    virtual std::string InUseOpponent() = 0;
    virtual bool HasInUseOpponent() = 0;
    virtual std::string InUseGirlfriend() = 0;
    virtual bool HasInUseGirlfriend() = 0;
    // Highest unlocked story week of the current event (LevelController::eventId, empty for the
    // base game): stored under the event id followed by "current-week-unlock".
    virtual int CurrentWeekUnlock() = 0;
    virtual void SetCurrentWeekUnlock(int week) = 0;
    // The base game's story progress, whatever event or sub-screen is current (the mode lockers
    // go by it).
    virtual int BaseStoryWeekUnlock() = 0;
    // The note-up story mode's: stored under "current-week-unlock_" followed by the event id.
    virtual void SetNoteUpWeekUnlock(int week) = 0;
    virtual int NoteUpWeekUnlock() = 0;
    virtual void SetPlayerName(const std::string& name) = 0;
    virtual std::string GetPlayerName() = 0;
    virtual bool HasPlayerName() = 0;
};

class PlayerProfileStore : public KeyValueStore, public IPlayerProfileStore {
public:
    static constexpr const char* DefaultPlayerId = "default-bf";
    static constexpr const char* DefaultOpponentId = "default-op";
    static constexpr const char* DefaultGirlfriendId = "default-gf";
    static constexpr const char* DefaultPlayerName = "Anonymous";

    std::string InUseCharacter() override;
    bool HasInUseCharacter() override;
    std::string InUseOpponent() override;
    bool HasInUseOpponent() override;
    std::string InUseGirlfriend() override;
    bool HasInUseGirlfriend() override;
    int CurrentWeekUnlock() override;
    void SetCurrentWeekUnlock(int week) override;
    int BaseStoryWeekUnlock() override;
    void SetNoteUpWeekUnlock(int week) override;
    int NoteUpWeekUnlock() override;
    void SetPlayerName(const std::string& name) override;
    std::string GetPlayerName() override;
    bool HasPlayerName() override;
};

}  // namespace game
