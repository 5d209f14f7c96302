#pragma once
// A marker on character objects; the shooting mode's weapon chooser looks for it among a
// character's children. Nothing reads its values.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class PlayerProperty : public engine::ComponentOf<PlayerProperty> {
public:
    float scale = 1.0f;
    engine::Vector3 offsetPosition{};
};

}  // namespace game
