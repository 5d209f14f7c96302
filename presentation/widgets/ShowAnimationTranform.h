#pragma once
// The entrance animation of a world object, by its local scale and position: it takes its hidden
// pose when created and while disabled, and animates to rest each time it is enabled.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

enum class ShowTransformAnimType {
    ZOOM_IN = 0,
    ZOOM_OUT = 1,
    SHAKE = 2,
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
};

class ShowAnimationTranform : public engine::ComponentOf<ShowAnimationTranform> {
public:
    ShowTransformAnimType showAnimType = ShowTransformAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5.0f;
    float minZoom = 0.0f;
    float maxWidth = 3000.0f;
    float maxHeight = 3000.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyHiddenPose();
    engine::Vector3 restScale_{1, 1, 1};
    engine::Vector2 restPosition_{};
};

}  // namespace game
