#pragma once
// Each time it is enabled: plays the particle effect of its object, if any, then the effect sound
// named `soundFx` (from the effects folder, at the player's effects volume) unless it is empty.

#include <string>

#include "engine/Component.h"

namespace game {

class PlayOnEnable : public engine::ComponentOf<PlayOnEnable> {
public:
    std::string soundFx;

    void OnEnable() override;
};

}  // namespace game
