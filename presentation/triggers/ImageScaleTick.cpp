#include "presentation/triggers/ImageScaleTick.h"

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ImageScaleTick::OnEnable() { RecordRestScale(); }
void ImageScaleTick::Start() { RecordRestScale(); }

// A pulse cut off by disabling settles at rest, so the next enable reads the true resting scale
// rather than a size caught halfway through a beat.
void ImageScaleTick::OnDisable() {
    if (!pulse_.tween.IsActive()) return;
    StopPulse();
    transform()->SetLocalScale(Flat(restScale));
}

void ImageScaleTick::Tick(int /*bpm*/) {
    StopPulse();
    transform()->SetLocalScale(Flat(restScale));
    pulse_.tween = engine::tween::Scale(transform(), Flat(scale), time).OnComplete([self = engine::Ref<ImageScaleTick>(this)] {
        if (self) self->ScaleBack();
    });
}

void ImageScaleTick::ScaleBack() { pulse_.tween = engine::tween::Scale(transform(), Flat(restScale), time); }

void ImageScaleTick::RecordRestScale() {
    const engine::Vector3 s = transform()->localScale();
    restScale = {s.x, s.y};
}

void ImageScaleTick::StopPulse() { pulse_.tween.Kill(); }

}  // namespace game
