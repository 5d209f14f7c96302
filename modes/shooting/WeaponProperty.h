#pragma once
// How a weapon model sits in the weapon shop's preview: its scale and offsets, and its line of
// description. Its display name is the object's name with every "-" as a blank.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class WeaponProperty : public engine::ComponentOf<WeaponProperty> {
public:
    float scale = 1.0f;
    engine::Vector3 offsetPosition{};
    engine::Vector3 offsetRotation{};
    engine::Vector3 offsetScale{1.0f, 1.0f, 1.0f};
    std::string description;

    std::string weaponName() const;
};

// "big-blaster" reads "big blaster".
std::string WeaponDisplayName(const std::string& id);

}  // namespace game
