#pragma once
// The transform of interface elements: a rectangle placed relative to its parent's rectangle.
//
// The anchors (anchorMin, anchorMax, normalised in the parent's rectangle) mark a region of the
// parent; the rectangle is that region grown by sizeDelta, and its pivot sits anchoredPosition
// away from the point of the region the pivot names. The anchored position is kept when the
// parent's rectangle changes (a canvas resize, a size tween), so children stay pinned to their
// anchors, and when the element moves to another parent (a prefab instantiated under a list, a
// SetParent that keeps local values). The local position of the Transform is kept in step: moving
// an element through its Transform moves its anchored position too.

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot is the origin).
    Rect rect() const;
    Vector2 size() const { return {rect().width, rect().height}; }
    // Sets the size along one axis keeping the anchors (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Fills the parent: anchors (0, 0)-(1, 1), no offsets.
    void Stretch();

    // The parent's rectangle, or an empty one at the origin when the parent is not a rectangle.
    Rect parentRect() const;

    // Moving to another parent keeps the anchored position (unless the world position is kept).
    void OnParentChanging() override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    // Keeps the children's anchored positions after this rectangle changed from `before`.
    void ChildrenFollow(const Rect& before);
    void FollowParent(const Rect& parentBefore, const Rect& parentAfter);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector3 anchoredBeforeMove_;
};

}  // namespace engine
