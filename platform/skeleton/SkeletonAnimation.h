#pragma once
// Stand-in for a skeletal-animation runtime. A rig is a hierarchy of part sprites below the
// object; the engine's animator moves and swaps them. What the game asks of a rig is an overall
// colour and alpha (`Skeleton`) and one renderer that shows, hides, orders and tints all parts
// together (`SkeletonRenderer`). `SkeletonAnimation` is the rig's animation component and holds
// its skeleton.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/SpriteRenderer.h"

namespace platform {

// The rig's overall tint; every part is drawn with its own colour times this one.
class Skeleton {
  public:
    engine::Color color = engine::Color::white();
    void SetColor(engine::Color c) { color = c; }
    float A() const { return color.a; }
    void SetA(float a) { color.a = a; }
};

class SkeletonAnimation : public engine::ComponentOf<SkeletonAnimation> {
  public:
    SkeletonAnimation() : skeleton(std::make_shared<Skeleton>()) {}
    // A copied rig gets a skeleton of its own.
    SkeletonAnimation(const SkeletonAnimation& o)
        : ComponentOf(o), skeleton(std::make_shared<Skeleton>(*o.skeleton)) {}

    std::shared_ptr<Skeleton> skeleton;
};

// Draws the rig: the part sprites found below its object when it wakes.
class SkeletonRenderer : public engine::ComponentOf<SkeletonRenderer> {
  public:
    engine::Ref<SkeletonAnimation> skeletonAnimation;
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The box all parts cover; a point at the object when it has none.
    engine::Bounds bounds() const;
    // Applies colour, order and visibility to the parts now (also done every frame).
    void Refresh();
    int partCount() const { return static_cast<int>(parts_.size()); }

  private:
    struct Part {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Color baseColor;
        int baseOrder = 0;
    };
    void CollectParts();
    void SetPartsVisible(bool visible);

    std::vector<Part> parts_;
    bool collected_ = false;
};

}  // namespace platform
