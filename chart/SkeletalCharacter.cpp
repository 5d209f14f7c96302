/*
 * Drives a skeletal rig through the base character's triggers and tints. Awake and Start fill in
 * references that are not already set, and Start takes the skeleton from the animation. Until then
 * tint and alpha changes do nothing.
 */
#include "chart/SkeletalCharacter.h"

#include <string>

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void SkeletalCharacter::Awake() {
    if (!color) color = std::make_shared<QuavColor>();
    if (!meshRenderer) meshRenderer = GetComponentInChildren<platform::SkeletonRenderer>(true);
}

void SkeletalCharacter::Start() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<platform::SkeletonAnimation>(true);
    if (platform::SkeletonAnimation* anim = skeletonAnimation.get()) skeleton = anim->skeleton;
    // The setting is read once here; changing it later does not show or hide this character.
    if (platform::SkeletonRenderer* r = meshRenderer.get()) r->SetEnabled(GameConfig::showCharacters > 0);
    ApplyTint(NormalColor());
}

void SkeletalCharacter::ApplyTint(engine::Color c) {
    if (skeleton) skeleton->SetColor(c);
}

void SkeletalCharacter::Sing(int direction) {
    engine::Debug::Log("Call Sing :: " + std::to_string(direction));
    Character::Sing(direction);
}

void SkeletalCharacter::Idle(int bpm) {
    // A locked animation skips the whole call, so speed and tint stay as they were too.
    if (isAnimationLocked) return;
    SetTriggerIfDefined("Idle");
    UpdateAnimationSpeeds(static_cast<float>(bpm));
    ApplyTint(NormalColor());
}

void SkeletalCharacter::MissNote(int direction) {
    if (isAnimationLocked) return;
    // The mapped direction is part of the trigger name: a mapped value of 2 fires "MissNote2". The
    // miss tint then stays until another call, such as Idle, replaces it.
    SetTriggerIfDefined("MissNote" + std::to_string(MapDirection(direction)));
    ApplyTint(colorChangeWhenMiss);
}

void SkeletalCharacter::SetColor(std::shared_ptr<QuavColor> value) {
    if (!value) return;
    color = std::move(value);
    // The tint is applied at once; the asset's blend time is not used here.
    ApplyTint(color->ToColor());
}

void SkeletalCharacter::SetAlpha(float alpha) {
    if (skeleton) skeleton->SetA(alpha);
}

float SkeletalCharacter::GetAlpha() {
    return skeleton ? skeleton->A() : 0.0f;
}

void SkeletalCharacter::SetSortingOrder(int order) {
    if (platform::SkeletonRenderer* r = meshRenderer.get()) r->sortingOrder = order;
}

int SkeletalCharacter::GetSortingOrder() {
    platform::SkeletonRenderer* r = meshRenderer.get();
    return r ? r->sortingOrder : 0;
}

engine::Bounds SkeletalCharacter::DrawnBounds() const {
    if (platform::SkeletonRenderer* r = meshRenderer.get()) return r->bounds();
    // Without a renderer the bounds shrink to a zero-size box at the character's position.
    return engine::Bounds(transform()->position(), engine::Vector3::zero());
}

}  // namespace game
