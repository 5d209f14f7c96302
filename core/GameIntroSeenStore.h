#pragma once
// Which home intro clips the player has seen: one integer per clip under "gameintro-" + its
// address, 1 once seen; absent or 0 is not seen. Kept for the install, never cleared by the game.

#include <string>

#include "core/GameIntroData.h"
#include "core/KeyValueStore.h"

namespace game {

class IGameIntroSeenStore {
public:
    virtual ~IGameIntroSeenStore() = default;
    virtual bool IsSeen(const GameIntroData& data) = 0;
    virtual void SetSeen(const GameIntroData& data) = 0;
};

class GameIntroSeenStore : public KeyValueStore, public IGameIntroSeenStore {
public:
    static constexpr const char* kKeyPrefix = "gameintro-";

    bool IsSeen(const GameIntroData& data) override;
    void SetSeen(const GameIntroData& data) override;
};

}  // namespace game
