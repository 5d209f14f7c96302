#pragma once
// Keeps its object (a camera) at the offset it had from the target when created, catching up
// smoothly after the others have moved each frame.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

class CameraFollow : public engine::ComponentOf<CameraFollow> {
public:
    engine::Ref<engine::Transform> target;
    float smoothDamp = 0.5f;  // seconds to catch up
    engine::Vector3 offset;
    engine::Vector3 velocity;

    // The offset is taken when the target is known: at creation, or when Follow names it.
    void Start() override;
    void Follow(engine::Transform* newTarget);
    void LateUpdate() override;
};

}  // namespace game
