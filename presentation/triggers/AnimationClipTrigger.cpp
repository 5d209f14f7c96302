/*
 * Plays the listed clip players that still exist, all of them or a random pick chosen by
 * numAnimationRandom.
 */
#include "presentation/triggers/AnimationClipTrigger.h"

#include "presentation/triggers/ListShuffler.h"

namespace game {

void AnimationClipTrigger::Trigger() {
    if (numAnimationRandom < 1) TriggerAll();
    else TriggerRandom();
}

void AnimationClipTrigger::TriggerAll() {
    for (const auto& animation : animations)
        if (engine::Animation* a = animation.get()) a->Play();
}

void AnimationClipTrigger::TriggerRandom() {
    // PickRandom shuffles a copy, so `animations` keeps its order. An entry whose player is gone
    // can still be drawn and uses up one pick.
    for (const auto& animation : ListShuffler::PickRandom(animations, numAnimationRandom))
        if (engine::Animation* a = animation.get()) a->Play();
}

}  // namespace game
