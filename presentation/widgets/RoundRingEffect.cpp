/*
 * Plays a pooled ring: each enable resets the pose and starts the scale and fade tweens, while
 * Update keeps its own clock and hands the object back once that clock passes `time`. Init
 * supplies the pool to return to and the tint.
 */
#include "presentation/widgets/RoundRingEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void RoundRingEffect::ResetPose() {
    elapsed_ = 0.0f;
    transform()->SetLocalScale(engine::Vector3::zero());
    if (auto* s = sprite()) s->color.a = 1.0f;
}

void RoundRingEffect::Awake() { ResetPose(); }

void RoundRingEffect::OnEnable() {
    // A reused ring comes back large and transparent, so the reset has to precede the tweens,
    // which start from the current pose.
    ResetPose();
    engine::tween::Scale(transform(), kEndScale, time);
    if (auto* s = sprite()) engine::tween::Fade(s, 0.0f, time);
}

void RoundRingEffect::Update() {
    elapsed_ += engine::Time::deltaTime;
    if (elapsed_ <= time) return;
    if (!pool) {
        if (!warnedNoPool_)
            engine::Debug::LogWarning("[RoundRingEffect] '" + gameObject()->name + "' has no pool to go back to");
        warnedNoPool_ = true;
        return;
    }
    pool->ReturnItem(gameObject(), false);
}

void RoundRingEffect::Init(Pool* p, engine::Color colour) {
    pool = p;
    if (auto* s = sprite()) s->color = colour;
}

}  // namespace game
