#pragma once
// Turns the object a full circle about its forward axis every `timePerLoop` seconds, evenly.

#include "engine/Component.h"

namespace game {

class RotationLoop : public engine::ComponentOf<RotationLoop> {
public:
    static constexpr int kLoops = 10000;

    float timePerLoop = 10.0f;

    void Start() override;
};

}  // namespace game
