/*
 * Records the distance between its object and the target once, then eases towards target plus
 * offset in each LateUpdate.
 */
#include "modes/hop/CameraFollow.h"

#include "engine/Time.h"

namespace game {

void CameraFollow::Start() {
    if (engine::Transform* t = target.get()) offset = transform()->position() - t->position();
}

void CameraFollow::Follow(engine::Transform* newTarget) {
    target = newTarget;
    // SmoothDamp carries this speed from frame to frame; zeroing it keeps the old chase from
    // leaking into the new one.
    velocity = engine::Vector3::zero();
    Start();
}

void CameraFollow::LateUpdate() {
    engine::Transform* t = target.get();
    if (!t) return;
    transform()->SetPosition(engine::Vector3::SmoothDamp(transform()->position(), t->position() + offset, velocity,
                                                         smoothDamp, engine::Time::deltaTime));
}

}  // namespace game
