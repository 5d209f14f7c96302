/*
 * Moves an interface element between its resting pose and a hidden one chosen by showAnimType.
 * Awake records the resting scale and position, and every later pose is computed from those two
 * values, so repeated shows do not drift. OnEnable tweens to rest, HideAnimation tweens away, and
 * OnDisable jumps to the hidden pose for the next show. The tweens carry this component as their
 * id, which is how OnDisable finds them. An object without a RectTransform leaves rect_ empty, and
 * all of these steps are skipped.
 */
#include "presentation/widgets/ShowAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace tw = engine::tween;
using engine::Vector2;

namespace {
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 45.0f;
}  // namespace

const engine::OperationTable* ShowAnimation::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("HideAnimation", &ShowAnimation::HideAnimation)});
    return &table;
}

void ShowAnimation::Awake() {
    rect_ = gameObject()->transformAs<engine::RectTransform>();
    if (!rect_) return;
    // The resting pose must be read before ApplyHiddenPose changes it, or the hidden pose would
    // become the target of each show.
    restScale_ = rect_->localScale();
    restPosition_ = rect_->anchoredPosition();
    ApplyHiddenPose();
}

void ShowAnimation::OnDisable() {
    if (!rect_) return;
    // A show still running would otherwise carry the element back to rest while it is away, and
    // it would not slide in when enabled again. Completing (not just stopping) puts a half-done
    // shake back to its resting angle.
    tw::Kill(this, true);
    // Has to follow the kill: completing a show leaves the element at rest, and this moves it away
    // again.
    ApplyHiddenPose();
}

// Sets the pose at once, without a tween. With a resting y of 120 and maxHeight 3000,
// MOVE_FROM_BOTTOM puts the element at y = -2880; with a resting scale of 1, ZOOM_IN starts at 5
// and ZOOM_OUT at 0.
void ShowAnimation::ApplyHiddenPose() {
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN: rect_->SetLocalScale(restScale_ * maxZoom); break;
        case ShowAnimType::ZOOM_OUT: rect_->SetLocalScale(restScale_ * minZoom); break;
        case ShowAnimType::SHAKE: break;
        case ShowAnimType::MOVE_FROM_BOTTOM: rect_->SetAnchoredPosition(restPosition_ - Vector2{0, maxHeight}); break;
        case ShowAnimType::MOVE_FROM_TOP: rect_->SetAnchoredPosition(restPosition_ + Vector2{0, maxHeight}); break;
        case ShowAnimType::MOVE_FROM_LEFT: rect_->SetAnchoredPosition(restPosition_ - Vector2{maxWidth, 0}); break;
        case ShowAnimType::MOVE_FROM_RIGHT: rect_->SetAnchoredPosition(restPosition_ + Vector2{maxWidth, 0}); break;
        case ShowAnimType::FADE:
            if (auto* image = GetComponent<engine::Image>()) image->color.a = 0.0f;
            break;
    }
}

void ShowAnimation::OnEnable() {
    if (!rect_) return;
    engine::RectTransform* r = rect_.get();
    engine::Tween t;
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN:
        case ShowAnimType::ZOOM_OUT: t = tw::Scale(r, restScale_, timeAnim); break;
        case ShowAnimType::SHAKE:
            t = tw::ShakeRotation(r, timeAnim, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
            break;
        case ShowAnimType::MOVE_FROM_BOTTOM:
        // Both directions share one target, the resting y; the side the element comes from is
        // already set by the hidden pose.
        case ShowAnimType::MOVE_FROM_TOP: t = tw::AnchorPosY(r, restPosition_.y, timeAnim); break;
        case ShowAnimType::MOVE_FROM_LEFT:
        case ShowAnimType::MOVE_FROM_RIGHT: t = tw::AnchorPosX(r, restPosition_.x, timeAnim); break;
        case ShowAnimType::FADE:
            if (auto* image = GetComponent<engine::Image>()) t = tw::Fade(image, 1.0f, timeAnim);
            break;
    }
    // During the delay the element stays in its hidden pose.
    t.SetDelay(delayTime).SetId(this);
}

// Tweens to the same values that ApplyHiddenPose sets, starting without delayTime. The object
// stays active afterwards; deactivating it is up to the caller.
void ShowAnimation::HideAnimation() {
    if (!rect_) return;
    engine::RectTransform* r = rect_.get();
    engine::Tween t;
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN: t = tw::Scale(r, restScale_ * maxZoom, timeAnim); break;
        case ShowAnimType::ZOOM_OUT: t = tw::Scale(r, restScale_ * minZoom, timeAnim); break;
        // A shake has no hidden pose, so there is nothing to play back.
        case ShowAnimType::SHAKE: return;
        case ShowAnimType::MOVE_FROM_BOTTOM: t = tw::AnchorPosY(r, restPosition_.y - maxHeight, timeAnim); break;
        case ShowAnimType::MOVE_FROM_TOP: t = tw::AnchorPosY(r, restPosition_.y + maxHeight, timeAnim); break;
        case ShowAnimType::MOVE_FROM_LEFT: t = tw::AnchorPosX(r, restPosition_.x - maxWidth, timeAnim); break;
        case ShowAnimType::MOVE_FROM_RIGHT: t = tw::AnchorPosX(r, restPosition_.x + maxWidth, timeAnim); break;
        case ShowAnimType::FADE:
            if (auto* image = GetComponent<engine::Image>()) t = tw::Fade(image, 0.0f, timeAnim);
            break;
    }
    t.SetId(this);
}

}  // namespace game
