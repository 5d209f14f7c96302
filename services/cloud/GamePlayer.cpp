/*
 * Builds the device's own player on first use and converts players to and from JSON. A player
 * counts as this device's when its id equals DeviceIdentifier's, and that test decides whether
 * Name reads the live profile or the stored field.
 */
#include "services/cloud/GamePlayer.h"

#include <memory>

#include "core/GameStatics.h"
#include "core/StoreProvider.h"
#include "engine/Application.h"
#include "services/cloud/DeviceIdentifier.h"

namespace game {

namespace {
std::unique_ptr<GamePlayer> current;
const bool kResetRegistered = (RegisterStaticReset([] { GamePlayer::Reset(); }), true);
}  // namespace

void GamePlayer::Reset() { current.reset(); }

// The reference lasts only until Reset destroys the player, so code that keeps the player longer
// must copy it.
const GamePlayer& GamePlayer::CurrentPlayer() {
    if (!current)
        current = std::make_unique<GamePlayer>(GamePlayer{StoreProvider::instance.PlayerProfileStore().GetPlayerName(),
                                                          DeviceIdentifier::Get(), engine::Application::identifier});
    return *current;
}

bool GamePlayer::IsMainPlayer() const { return playerId == DeviceIdentifier::Get(); }

std::string GamePlayer::Name() const {
    return IsMainPlayer() ? StoreProvider::instance.PlayerProfileStore().GetPlayerName() : name;
}

// Writes the stored name, not Name(), so the profile is not read again here.
engine::JsonNode GamePlayer::ToJson() const {
    engine::JsonNode node = engine::JsonNode::MakeObject();
    node.Set("name", name);
    node.Set("playerId", playerId);
    node.Set("gamePackageId", gamePackageId);
    return node;
}

GamePlayer GamePlayer::FromJson(const engine::JsonNode& node) {
    return {node["name"].AsString(), node["playerId"].AsString(), node["gamePackageId"].AsString()};
}

// Not virtual: called through a GamePlayer reference, the base version runs and the score is left
// out.
engine::JsonNode LeaderboardPlayer::ToJson() const {
    engine::JsonNode node = GamePlayer::ToJson();
    node.Set("score", score);
    return node;
}

LeaderboardPlayer LeaderboardPlayer::FromJson(const engine::JsonNode& node) {
    LeaderboardPlayer player;
    // Assigns only the base part; the score is read separately on the next line.
    static_cast<GamePlayer&>(player) = GamePlayer::FromJson(node);
    player.score = node["score"].AsInt();
    return player;
}

}  // namespace game
