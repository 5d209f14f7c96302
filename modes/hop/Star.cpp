/*
 * Lets a star be collected once a collider tagged as the player enters it, leaving an effect
 * behind.
 */
#include "modes/hop/Star.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics3d/Collider.h"

namespace game {

void Star::OnTriggerEnter(const engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (engine::GameObject* effect = collectedEffect.get()) {
        engine::GameObject* copy = engine::Instantiate(effect, transform()->position(), engine::Quaternion::Euler(-90, 0, 0));
        // The effect has its own lifetime, so it plays on after the star is destroyed.
        engine::Destroy(copy, kEffectLife);
    }
    engine::Destroy(gameObject());
}

}  // namespace game
