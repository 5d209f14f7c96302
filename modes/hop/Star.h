#pragma once
// A star on the ball-hop road: when the ball (a collider tagged "Player") touches it, its effect
// plays where it was, lying flat, for three seconds, and the star is gone.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics3d/TriggerListener.h"

namespace game {

class Star : public engine::ComponentOf<Star>, public engine::TriggerListener {
public:
    static constexpr float kEffectLife = 3.0f;
    engine::Ref<engine::GameObject> collectedEffect;

    void OnTriggerEnter(const engine::Collider& other) override;
};

}  // namespace game
