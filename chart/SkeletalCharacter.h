#pragma once
// A singing character whose body is a skeletal rig: the same triggers as a sprite character,
// with colours applied to the whole skeleton and the rig's renderer in place of the sprite.

#include <memory>

#include "chart/Character.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

class SkeletalCharacter : public engine::ComponentOf<SkeletalCharacter, Character> {
  public:
    SkeletalCharacter() = default;
    // A copy finds its own skeleton when it starts; until then it tints nothing.
    SkeletalCharacter(const SkeletalCharacter& o)
        : ComponentOf(o), skeletonAnimation(o.skeletonAnimation), meshRenderer(o.meshRenderer) {}

    engine::Ref<platform::SkeletonAnimation> skeletonAnimation;
    std::shared_ptr<platform::Skeleton> skeleton;
    engine::Ref<platform::SkeletonRenderer> meshRenderer;

    void Sing(int direction) override;
    void Idle(int bpm) override;
    int GetSortingOrder() override;
    void SetAlpha(float alpha) override;
    float GetAlpha() override;
    void SetColor(std::shared_ptr<QuavColor> value) override;
    void SetSortingOrder(int order) override;
    void MissNote(int direction) override;
    void Awake() override;
    void Start() override;

  protected:
    engine::Bounds DrawnBounds() const override;
    void ApplyTint(engine::Color c) override;
};

}  // namespace game
