#pragma once
// A player on the leaderboards, and the one playing on this device.
//
// The current player is made once on first use from the profile's name, this device's
// identifier and the application identifier; a score post sends those stored fields, so a name
// changed later in the same run is sent from the next run on. What a row shows is Name(): the
// profile's current name for this device's player, the stored one for everyone else.

#include <string>

#include "engine/Json.h"

namespace game {

struct GamePlayer {
    std::string name;
    std::string playerId;       // the device identifier of the player's device
    std::string gamePackageId;  // the application identifier

    static const GamePlayer& CurrentPlayer();
    bool IsMainPlayer() const;
    std::string Name() const;

    engine::JsonNode ToJson() const;
    static GamePlayer FromJson(const engine::JsonNode& node);
    // Forgets the current player (engine restarts in tests).
    static void Reset();
};

struct LeaderboardPlayer : GamePlayer {
    int score = 0;

    int Score() const { return score; }
    engine::JsonNode ToJson() const;
    static LeaderboardPlayer FromJson(const engine::JsonNode& node);
};

}  // namespace game
