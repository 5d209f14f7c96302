#include "modes/utility/PlayerMoveController.h"

#include <cmath>

namespace game {

namespace {
float Sign(float v) {
    return v > 0 ? 1.0f : -1.0f;
}

// The usual clamp (below low gives low, else above high gives high), so boundaries set the wrong
// way round still hold the target somewhere instead of failing.
float Clamp(float v, const engine::Transform* low, const engine::Transform* high,
            float (*axis)(engine::Vector3)) {
    if (low && v < axis(low->position())) return axis(low->position());
    if (high && v > axis(high->position())) return axis(high->position());
    return v;
}
}  // namespace

engine::Vector2 PlayerMoveController::Direction(float horizontal, float vertical) {
    if (horizontal == 0 && vertical == 0) return {};
    if (std::abs(horizontal) >= std::abs(vertical))
        return {Sign(horizontal), vertical / std::abs(horizontal)};
    return {horizontal / std::abs(vertical), Sign(vertical)};
}

void PlayerMoveController::Update() {
    if (!canMove) return;
    engine::Transform* moved = target.get();
    const OnScreenJoystick* stick = inputControl.get();
    if (!moved || !stick) return;
    const engine::Vector2 d = Direction(stick->Horizontal(), stick->Vertical());
    if (d.x == 0 && d.y == 0) return;  // at rest the target stays where it is, boundaries or not
    const engine::Transform* low = boundaryTransform1.get();
    const engine::Transform* high = boundaryTransform2.get();
    engine::Vector3 p = moved->position();
    p.x = Clamp(p.x + d.x * moveSpeed, low, high, [](engine::Vector3 q) { return q.x; });
    p.y = Clamp(p.y + d.y * moveSpeed, low, high, [](engine::Vector3 q) { return q.y; });
    moved->SetPosition(p);
}

}  // namespace game
