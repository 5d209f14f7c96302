/*
 * Moves one body through its Transform each step; gravity acts as a plain acceleration, so no mass
 * enters.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/Transform.h"
#include "engine/physics3d/Physics.h"

namespace engine {

void Rigidbody::Integrate(float dt) {
    if (isKinematic) return;
    if (useGravity) velocity += Physics::gravity * dt;
    transform()->SetPosition(transform()->position() + velocity * dt);
}

}  // namespace engine
