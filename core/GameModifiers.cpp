/*
 * Derives the song's factors from the boost flags on each call, so a flag change counts at once
 * and nothing has to be recomputed.
 */
#include "core/GameModifiers.h"

#include "core/GameConfig.h"
#include "core/GameStatics.h"

namespace game {
namespace {
// The comma expression makes the registration run while statics are initialised, with no call from
// elsewhere.
const bool kResetRegistered = (RegisterStaticReset(&GameModifiers::Reset), true);
}  // namespace

float GameModifiers::PlayFactor() {
    // With both speed boosts on, the factors multiply: 0.5 and 1.5 would give 0.75.
    return (speedDown ? GameConfig::speedDownFactor : 1.0f) * (speedUp ? GameConfig::speedUpFactor : 1.0f);
}

float GameModifiers::HealthFactor() { return healthBoost ? GameConfig::healthBoostFactor : 1.0f; }

void GameModifiers::Reset() {
    healthBoost = speedDown = speedUp = ghostTap = luckyStar = false;
}

}  // namespace game
