/*
 * Shows, hides, tints and orders all part sprites of a rig as one. The parts are gathered once
 * with their own colour and order, and Refresh derives the drawn values from these stored ones on
 * enabling and in each LateUpdate.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "engine/GameObject.h"

namespace platform {

void SkeletonRenderer::CollectParts() {
    if (collected_) return;
    // Gathering twice would add the parts again and take already tinted colours as their base.
    collected_ = true;
    for (engine::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        parts_.push_back({engine::Ref<engine::SpriteRenderer>(sr), sr->color, sr->sortingOrder});
}

void SkeletonRenderer::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
    CollectParts();
}

void SkeletonRenderer::OnEnable() {
    SetPartsVisible(true);
    Refresh();
}

void SkeletonRenderer::OnDisable() {
    SetPartsVisible(false);
}

void SkeletonRenderer::LateUpdate() {
    Refresh();
}

void SkeletonRenderer::SetPartsVisible(bool visible) {
    CollectParts();
    for (Part& p : parts_)
        if (engine::SpriteRenderer* sr = p.renderer.get()) sr->SetEnabled(visible);
}

void SkeletonRenderer::Refresh() {
    CollectParts();
    SkeletonAnimation* anim = skeletonAnimation.get();
    const engine::Color tint = anim && anim->skeleton ? anim->skeleton->color : engine::Color::white();
    for (Part& p : parts_) {
        engine::SpriteRenderer* sr = p.renderer.get();
        if (!sr) continue;
        sr->color = p.baseColor * tint;
        // Offsets keep the parts' order among themselves: with sortingOrder 10, parts at 0 and 2
        // are drawn at 10 and 12.
        sr->sortingOrder = sortingOrder + p.baseOrder;
    }
}

engine::Bounds SkeletonRenderer::bounds() const {
    engine::Bounds box(transform()->position(), engine::Vector3::zero());
    bool any = false;
    for (const Part& p : parts_) {
        const engine::SpriteRenderer* sr = p.renderer.get();
        if (!sr || !sr->sprite) continue;
        const engine::Bounds b = sr->bounds();
        // The first sprite replaces the starting point; otherwise the object's position would
        // always stretch the box.
        if (!any)
            box = b;
        else {
            box.Encapsulate(b.min());
            box.Encapsulate(b.max());
        }
        any = true;
    }
    return box;
}

}  // namespace platform
