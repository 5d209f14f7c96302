#pragma once
// Moves a target with an on-screen joystick, a fixed step each frame (not scaled by frame time),
// kept between the x and y of two boundary objects. The stick's direction is squared off: its
// larger component becomes a whole step and the other keeps its ratio to it.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "modes/utility/OnScreenJoystick.h"

namespace game {

class PlayerMoveController : public engine::ComponentOf<PlayerMoveController> {
  public:
    engine::Ref<OnScreenJoystick> inputControl;
    engine::Ref<engine::Transform> target;
    float moveSpeed = 5.0f;
    bool canMove = true;
    // Either may be left empty: that boundary does not hold the target.
    engine::Ref<engine::Transform> boundaryTransform1;  // the low x and y
    engine::Ref<engine::Transform> boundaryTransform2;  // the high x and y

    void Update() override;

    // (0, 0) at rest; otherwise the larger of |h| and |v| becomes +1 or -1 (+1 above 0) and the
    // other is divided by it.
    static engine::Vector2 Direction(float horizontal, float vertical);
};

}  // namespace game
