/*
 * Derives an element's rectangle and anchored position from its anchors, pivot, size delta and the
 * parent's rectangle, while the stored position stays a plain local one. A change of rectangle
 * therefore doesn't move the children by itself. The setters that can change it note the old
 * rectangle first, apply the change and then call ChildrenFollow, which shifts the children and
 * recurses through FollowParent. A new setter has to keep that order.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The point in the parent's space that the anchored position is measured from: the pivot's
// fraction of the way between the anchors. For a parent 200 wide with x from -100, anchors 0 and 1
// and pivot 0.5 give -100 + 200 * 0.5 = 0.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

// The rectangle is in the element's own space, with the pivot at the origin. Anchors 0 and 1 in a
// parent 200 wide with a size delta of -20 give a width of 180, and pivot 0.5 puts x at -90.
Rect RectTransform::RectIn(const Rect& pr) const {
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Each call walks up through the RectTransform parents, so its cost grows with depth.
Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vector2 RectTransform::anchoredPosition() const { return localPosition().xy() - AnchorReference(parentRect()); }

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 ref = AnchorReference(parentRect());
    SetLocalPosition({ref.x + v.x, ref.y + v.y, localPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector2 ref = AnchorReference(parentRect());
    SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
}

// Has to run while the old parent is still set, because the anchored position is computed from
// that parent's rectangle.
void RectTransform::OnParentChanging() { anchoredBeforeMove_ = anchoredPosition3D(); }

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (!worldPositionStays) SetAnchoredPosition3D(anchoredBeforeMove_);
}

void RectTransform::ChildrenFollow(const Rect& before) {
    Rect after = rect();
    // Ends the recursion at elements whose rectangle did not change.
    if (after == before) return;
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->FollowParent(before, after);
}

void RectTransform::FollowParent(const Rect& parentBefore, const Rect& parentAfter) {
    // The parent has already changed, so rect() would give the new rectangle; the old one is
    // rebuilt from the parent's old one.
    Rect mine = RectIn(parentBefore);
    // Moving by the shift of the reference point leaves the anchored position as it was. A child
    // anchored at 1 in a parent with pivot 0 that grows from 200 to 300 moves by 100.
    Vector2 delta = AnchorReference(parentAfter) - AnchorReference(parentBefore);
    Vector3 p = localPosition();
    SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    ChildrenFollow(mine);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Rect before = rect();
    sizeDelta_ = v;
    ChildrenFollow(before);
}

// Keeps the anchored position and the size delta, not the place or size: going from anchors 0 and
// 1 to a single point drops the parent's share of the width.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Rect before = rect();
    Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(a);
    ChildrenFollow(before);
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetPivot(Vector2 v) {
    Rect before = rect();
    Vector2 a = anchoredPosition();
    pivot_ = v;
    // The reference point depends on the pivot, so the saved value is written back to keep the
    // anchored position.
    SetAnchoredPosition(a);
    ChildrenFollow(before);
}

// The corners' offsets from their anchor points work out to these without the parent's size.
Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5 and
// anchored position 0, going from -50 to -30 gives d = 20, size delta 80 and position 10, so the
// other offset stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    Vector2 size = sizeDelta_ - d;
    Vector2 a = anchoredPosition();
    Rect before = rect();
    sizeDelta_ = size;
    SetAnchoredPosition({a.x + d.x * (1.0f - pivot_.x), a.y + d.y * (1.0f - pivot_.y)});
    ChildrenFollow(before);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    Vector2 size = sizeDelta_ + d;
    Vector2 a = anchoredPosition();
    Rect before = rect();
    sizeDelta_ = size;
    // Here the lower-left corner stays, so the pivot moves by its own fraction of the growth.
    SetAnchoredPosition({a.x + d.x * pivot_.x, a.y + d.y * pivot_.y});
    ChildrenFollow(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    Vector2 sd = sizeDelta_;
    // The anchors already supply part of the size: 150 wanted, stretched across a parent of 200,
    // needs a size delta of -50.
    if (axis == Axis::Horizontal) sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    // The order is lower left, upper left, upper right, lower right; GetWorldCorners keeps it.
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

// With no size delta and no offset the pivot lies at the same fraction of both rectangles, so the
// element covers its parent whatever its pivot.
void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

}  // namespace engine
