#pragma once
// Plays clip players when fired: all of them, or, when `numAnimationRandom` is 1 or more, that
// many picked at random (the count is clamped to the list and keeps the clamped value).

#include <vector>

#include "engine/Ref.h"
#include "engine/anim/Animation.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class AnimationClipTrigger : public engine::ComponentOf<AnimationClipTrigger, DoTrigger> {
public:
    std::vector<engine::Ref<engine::Animation>> animations;
    int numAnimationRandom = 0;

    void Trigger() override;
    // Every clip player that is still there, in list order.
    void TriggerAll();
    void TriggerRandom();
};

}  // namespace game
