/*
 * Gives a world object the same rest-and-hidden cycle through its local scale and position. Awake
 * stores the rest values that all later targets derive from, OnEnable tweens to them, and
 * OnDisable finishes what is running and hides again. Hiding is itself a tween here, and both
 * kinds share this component as id, so one kill reaches them all.
 */
#include "presentation/widgets/ShowAnimationTranform.h"

#include "engine/tween/TransformTweens.h"

namespace game {

namespace tw = engine::tween;
using Type = ShowTransformAnimType;

void ShowAnimationTranform::Awake() {
    // Read before hiding, since the hidden pose overwrites the scale or one position axis.
    restScale_ = transform()->localScale();
    restPosition_ = transform()->localPosition().xy();
    ApplyHiddenPose();
}

void ShowAnimationTranform::OnDisable() {
    // Ends a running show at its target first, so it cannot pull the object back to rest after the
    // hidden pose is applied.
    tw::Kill(this, true);
    ApplyHiddenPose();
}

// Zero-length tweens, so the pose lands in the same tween pass that starts the show.
void ShowAnimationTranform::ApplyHiddenPose() {
    engine::Transform* t = transform();
    engine::Tween hide;
    switch (showAnimType) {
        case Type::ZOOM_IN: hide = tw::Scale(t, restScale_ * maxZoom, 0); break;
        case Type::ZOOM_OUT: hide = tw::Scale(t, restScale_ * minZoom, 0); break;
        // A shake starts from the resting pose, so no tween is made and none needs an id.
        case Type::SHAKE: return;
        case Type::MOVE_FROM_BOTTOM: hide = tw::LocalMoveY(t, restPosition_.y - maxHeight, 0); break;
        case Type::MOVE_FROM_TOP: hide = tw::LocalMoveY(t, restPosition_.y + maxHeight, 0); break;
        // Only x moves, y and z stay: a resting x of 2 with maxWidth 3000 gives -2998.
        case Type::MOVE_FROM_LEFT: hide = tw::LocalMoveX(t, restPosition_.x - maxWidth, 0); break;
        case Type::MOVE_FROM_RIGHT: hide = tw::LocalMoveX(t, restPosition_.x + maxWidth, 0); break;
    }
    hide.SetId(this);
}

void ShowAnimationTranform::OnEnable() {
    engine::Transform* t = transform();
    engine::Tween show;
    switch (showAnimType) {
        case Type::ZOOM_IN:
        case Type::ZOOM_OUT: show = tw::Scale(t, restScale_, timeAnim); break;
        case Type::SHAKE: show = tw::ShakeRotation(t, timeAnim, 10.0f, 10, 45.0f, true); break;
        case Type::MOVE_FROM_BOTTOM:
        case Type::MOVE_FROM_TOP: show = tw::LocalMoveY(t, restPosition_.y, timeAnim); break;
        case Type::MOVE_FROM_LEFT:
        case Type::MOVE_FROM_RIGHT: show = tw::LocalMoveX(t, restPosition_.x, timeAnim); break;
    }
    show.SetId(this);
}

}  // namespace game
