#pragma once
// Pins a world object to an edge or corner of the screen when it starts, so stage props sit at
// the screen's border whatever its aspect. The offset is subtracted on every anchor: a positive x
// moves an object on the right edge inward, a negative x one on the left edge.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

enum class ScreenAnchor {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_CENTER = 4,
    MIDDLE_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_CENTER = 7,
    BOTTOM_RIGHT = 8,
};

class WorldObjectPositionController : public engine::ComponentOf<WorldObjectPositionController> {
public:
    ScreenAnchor anchor = ScreenAnchor::MIDDLE_CENTER;
    engine::Vector3 offsetPosition{};  // x and y only

    void Start() override;
};

}  // namespace game
