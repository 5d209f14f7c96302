#pragma once
// Plays states of its object's state machine by the names of clips: a given one, or one of
// `animationClips` picked at random. Scene events call both.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

namespace game {

class AnimationController : public engine::ComponentOf<AnimationController> {
public:
    ENGINE_OPERATIONS;

    std::vector<std::shared_ptr<engine::AnimationClip>> animationClips;

    // Caches the state machine of its own object.
    void Start() override;
    void PlayRandomAnimation();
    void PlayAnimation(const engine::AnimationClip* clip);
    // The form scene events bind: the argument must be an animation clip.
    void PlayAnimationOperation(engine::Ref<engine::Object> clip);

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
