/*
 * Finds the gun list on its prefab and decides which gun id the mode may use. UsableGunId tests
 * the player's choice with Lists and otherwise falls back to the configured default with a
 * warning.
 */
#include "modes/shooting/GunsConfig.h"

#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "modes/shooting/GunController.h"

namespace game {

GunsConfig* GunsConfig::Load() {
    engine::GameObject* asset = engine::Resources::LoadPrefab(kResource);
    GunsConfig* config = asset ? asset->GetComponent<GunsConfig>() : nullptr;
    // A missing prefab and a prefab without the component end alike, so callers must expect null.
    if (!config) engine::Debug::LogWarning(std::string("No gun list \"") + kResource + "\"");
    return config;
}

bool GunsConfig::Lists(const std::string& gunId) const {
    // Empty slots are skipped, not treated as the end of the list.
    for (const auto& gun : listGuns)
        if (gun && gun->gunID == gunId) return true;
    return false;
}

std::string GunsConfig::UsableGunId() const {
    const std::string& chosen = PlayerStatsStore::selectedGunId();
    if (Lists(chosen)) return chosen;
    engine::Debug::LogWarning("The gun \"" + chosen + "\" is not in the gun list; the default gun stands in");
    return GameConfig::defaultGunId;
}

}  // namespace game
