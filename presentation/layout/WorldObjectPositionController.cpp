/*
 * Moves the object once, in Start, by turning screen edges into world points through the main
 * camera. Later camera moves or screen changes are not followed.
 */
#include "presentation/layout/WorldObjectPositionController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

using engine::Vector3;

void WorldObjectPositionController::Start() {
    // A centred object keeps its authored position, so it needs no camera and logs no warning.
    if (anchor == ScreenAnchor::MIDDLE_CENTER) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Debug::LogWarning("[WorldObjectPositionController] no main camera to place '" + gameObject()->name +
                                  "' by");
        return;
    }
    float W = float(engine::Screen::width()), H = float(engine::Screen::height());
    // Pixel coordinates start at the bottom left, so H is the top edge and W the right one.
    auto P = [cam](float a, float b) { return cam->ScreenToWorldPoint({a, b, 0}); };
    Vector3 pos = transform()->position();
    float ox = offsetPosition.x, oy = offsetPosition.y;
    // Side anchors change one axis and corners two, while z is kept. With the right edge at world
    // x 5, an offset of 1 puts the object at 4.
    switch (anchor) {
        case ScreenAnchor::TOP_LEFT: pos = {P(0, H).x - ox, P(0, H).y - oy, pos.z}; break;
        case ScreenAnchor::TOP_CENTER: pos.y = P(0, H).y - oy; break;
        case ScreenAnchor::TOP_RIGHT: pos = {P(W, H).x - ox, P(W, H).y - oy, pos.z}; break;
        case ScreenAnchor::MIDDLE_LEFT: pos.x = P(0, 0).x - ox; break;
        case ScreenAnchor::MIDDLE_CENTER: break;
        case ScreenAnchor::MIDDLE_RIGHT: pos.x = P(W, 0).x - ox; break;
        case ScreenAnchor::BOTTOM_LEFT: pos = {P(0, 0).x - ox, P(0, 0).y - oy, pos.z}; break;
        case ScreenAnchor::BOTTOM_CENTER: pos.y = P(0, 0).y - oy; break;
        case ScreenAnchor::BOTTOM_RIGHT: pos = {P(W, 0).x - ox, P(W, 0).y - oy, pos.z}; break;
    }
    transform()->SetPosition(pos);
}

}  // namespace game
