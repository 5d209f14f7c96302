#pragma once
// An interface picture: a sprite (or a plain rectangle of `color` without one), stretched over
// its rectangle, nine-sliced, or partly filled for bars and radial timers.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;  // shown instead of `sprite` when set
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;  // 0..1; values outside are clamped when drawn
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // The part of the rectangle (local space) the picture covers: all of it, or with
    // preserveAspect the largest centred part with the sprite's aspect ratio.
    Rect drawnRect() const;

    void AddDrawCommands(const GraphicDrawContext& ctx, DrawList& out) const override;
};

}  // namespace engine
