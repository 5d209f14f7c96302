/*
 * Turns clips into state names for the animator that Start caches. The random pick and the
 * scene-event form both end in PlayAnimation, which does nothing without a clip or an animator.
 */
#include "presentation/triggers/AnimationController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

const engine::OperationTable* AnimationController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("PlayRandomAnimation", &AnimationController::PlayRandomAnimation),
                              engine::Op("PlayAnimation", &AnimationController::PlayAnimationOperation)});
    return &table;
}

void AnimationController::Start() { animator = GetComponent<engine::Animator>(); }

void AnimationController::PlayRandomAnimation() {
    if (animationClips.empty()) return;
    // The upper bound is exclusive: 3 clips give index 0, 1 or 2. The check above keeps an empty
    // list from reaching this draw.
    const int index = engine::Random::Range(0, static_cast<int>(animationClips.size()));
    PlayAnimation(animationClips[static_cast<size_t>(index)].get());
}

void AnimationController::PlayAnimation(const engine::AnimationClip* clip) {
    if (clip && animator) animator->Play(clip->name);
}

void AnimationController::PlayAnimationOperation(engine::Ref<engine::Object> clip) {
    // A null argument passes without a warning; an object of another type is reported, then
    // reaches PlayAnimation as null and is ignored.
    auto* animationClip = dynamic_cast<engine::AnimationClip*>(clip.get());
    if (clip && !animationClip)
        engine::Debug::LogWarning("AnimationController.PlayAnimation on " + gameObject()->name +
                                  " was given something that is not an animation clip");
    PlayAnimation(animationClip);
}

}  // namespace game
