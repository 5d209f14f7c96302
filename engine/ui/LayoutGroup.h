#pragma once
// Lays the active children of an interface element out in a column (VerticalLayoutGroup) or a row
// (HorizontalLayoutGroup), in sibling order, each at its own size: rows of a list, icons of a bar.
// Children are pinned to the group's top-left corner, so a group that grows keeps them in place.
// Along the other axis a child sits at the start, centre or end of the inner area, or is stretched
// across it. With a ContentSizeFitter beside it the group first takes its preferred size (the
// children, the spacing and the padding) on the fitted axes, which is what a scroll view's
// content needs.
//
// The layout runs in LateUpdate, every frame the group is active, and allocates nothing; changing
// the children or their order shows in the same frame's drawing.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    enum class Alignment { Start, Center, End };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    float spacing = 0;
    // Across the stacking axis (left/centre/right of a column, top/middle/bottom of a row).
    Alignment childAlignment = Alignment::Start;
    // Stretches every child across the inner area.
    bool childForceExpandAcross = false;

    void LateUpdate() override { SetLayout(); }
    // Lays the children out now.
    void SetLayout();
    // The children's sizes stacked with spacing, plus padding.
    Vector2 PreferredSize() const;

protected:
    virtual bool Vertical() const = 0;

private:
    RectTransform* Self() const;
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
protected:
    bool Vertical() const override { return true; }
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
protected:
    bool Vertical() const override { return false; }
};

// Sizes its object's rectangle to the preferred size of the layout group on the same object.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
