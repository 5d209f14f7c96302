/*
 * Stacks the children by moving a cursor along the main axis; the same code serves columns and
 * rows because sizes are read through the along and across helpers. A pass first lets a
 * ContentSizeFitter resize the group to its preferred size, then reads the resulting size, then
 * pins and places each child. Measuring and placing go through the same child filter, so both
 * count the same children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The children that take part: active ones with a rectangle.
template <class F>
void ForEachLaidOut(const Transform* parent, F&& f) {
    for (Transform* child : parent->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = ComponentCast<RectTransform>(child)) f(*rect);
    }
}

float Along(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }
float Across(Vector2 v, bool vertical) { return vertical ? v.x : v.y; }

}  // namespace

RectTransform* LayoutGroup::Self() const { return ComponentCast<RectTransform>(transform()); }

Vector2 LayoutGroup::PreferredSize() const {
    const bool vertical = Vertical();
    float along = 0, across = 0;
    int count = 0;
    ForEachLaidOut(transform(), [&](RectTransform& child) {
        Vector2 size = child.size();
        along += Along(size, vertical);
        across = std::max(across, Across(size, vertical));
        ++count;
    });
    // Spacing goes between children and not after the last one: three children 40 long with
    // spacing 5 give 120 + 10 = 130 before padding.
    if (count > 1) along += spacing * static_cast<float>(count - 1);
    Vector2 inner = vertical ? Vector2{across, along} : Vector2{along, across};
    return {inner.x + padding.left + padding.right, inner.y + padding.top + padding.bottom};
}

void LayoutGroup::SetLayout() {
    RectTransform* self = Self();
    if (!self) return;
    if (auto* fitter = gameObject()->GetComponent<ContentSizeFitter>()) {
        Vector2 preferred = PreferredSize();
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
            self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
            self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
    }
    const bool vertical = Vertical();
    // Read after the fitter has run, so that alignment and stretching work with the new size.
    const Vector2 size = self->size();
    const float innerAcross = vertical ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    const float startAcross = vertical ? padding.left : padding.top;
    float cursor = vertical ? padding.top : padding.left;
    ForEachLaidOut(transform(), [&](RectTransform& child) {
        // Pinning to a single point comes first: from then on the child's size no longer depends
        // on the group's, and its anchored position is measured from the top-left corner.
        child.SetAnchors({0, 1}, {0, 1});
        if (childForceExpandAcross)
            child.SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                            innerAcross);
        const Vector2 childSize = child.size();
        // An inner width of 100 and a child of 60 leave 40, so centre shifts it by 20 and end by
        // 40. A child larger than the inner area gives a negative slack and sticks out.
        const float slack = innerAcross - Across(childSize, vertical);
        const float across = startAcross + (childAlignment == Alignment::Start    ? 0.0f
                                            : childAlignment == Alignment::Center ? slack * 0.5f
                                                                                  : slack);
        // Distances from the group's top-left corner to the child's top-left corner.
        const float fromLeft = vertical ? across : cursor;
        const float fromTop = vertical ? cursor : across;
        const Vector2 pivot = child.pivot();
        // The anchored position locates the pivot, and y points up. With fromTop 10, height 40 and
        // pivot y 0.5 it is -10 - 20 = -30.
        child.SetAnchoredPosition({fromLeft + pivot.x * childSize.x, -fromTop - (1.0f - pivot.y) * childSize.y});
        cursor += Along(childSize, vertical) + spacing;
    });
}

}  // namespace engine
