/*
 * Builds the display name on a copy, so the id keeps its hyphens for use in preference keys.
 */
#include "modes/shooting/WeaponProperty.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace game {

std::string WeaponDisplayName(const std::string& id) {
    std::string name = id;
    std::replace(name.begin(), name.end(), '-', ' ');
    return name;
}

std::string WeaponProperty::weaponName() const { return WeaponDisplayName(gameObject()->name); }

}  // namespace game
