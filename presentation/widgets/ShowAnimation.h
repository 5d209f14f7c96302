#pragma once
// Entrance animations of interface elements: the element waits in a hidden pose (zoomed, moved
// off screen or transparent) while disabled and animates to its resting pose each time it is
// enabled. HideAnimation plays the way back.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

enum class ShowAnimType {
    ZOOM_IN = 0,
    ZOOM_OUT = 1,
    SHAKE = 2,
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
    FADE = 7,
};

class ShowAnimation : public engine::ComponentOf<ShowAnimation> {
public:
    ENGINE_OPERATIONS;

    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float delayTime = 0.0f;
    float maxZoom = 5.0f;
    float minZoom = 0.0f;
    float maxWidth = 3000.0f;
    float maxHeight = 3000.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HideAnimation();

private:
    void ApplyHiddenPose();
    engine::Vector3 restScale_{1, 1, 1};
    engine::Vector2 restPosition_{};
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace game
