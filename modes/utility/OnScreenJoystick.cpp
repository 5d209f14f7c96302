/*
 * Pressing centres the stick, each drag recomputes its value from the press point, and lifting the
 * pointer rests it.
 */
#include "modes/utility/OnScreenJoystick.h"

#include <cmath>

namespace game {

void OnScreenJoystick::Push(engine::Vector2 offset) {
    if (radius <= 0) return;
    engine::Vector2 v{offset.x / radius, offset.y / radius};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Shortens a long push but keeps its direction: with radius 100, (300, 400) becomes (3, 4),
    // then (0.6, 0.8).
    if (length > 1.0f) v = {v.x / length, v.y / length};
    value_ = v;
}

void OnScreenJoystick::OnPointerDown(engine::PointerEventData& e) {
    e.useDragThreshold = false;  // the stick moves with the first movement
    Push({});
}

void OnScreenJoystick::OnDrag(engine::PointerEventData& e) {
    Push(e.position - e.pressPosition);
}

void OnScreenJoystick::OnPointerUp(engine::PointerEventData&) {
    Release();
}

}  // namespace game
