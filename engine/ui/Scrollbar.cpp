/*
 * Places a handle inside its parent by setting anchors from a value and a size, and turns pointer
 * positions back into a value. Pointer input goes through SetValue and raises onValueChanged; the
 * scroll view reports its own movement through SetValueWithoutNotify, which keeps the two from
 * driving each other in a loop.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
bool Reversed(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}
int AxisOf(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    bool changed = v != value_;
    // Stored and drawn before the event runs, so listeners see the new value and handle.
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int axis = AxisOf(direction);
    float start = value_ * (1.0f - size_);
    // Value 0.25 and size 0.2 start at 0.2; reversed, the handle starts at 1 - 0.2 - 0.2 = 0.6 and
    // ends at 0.8.
    if (Reversed(direction)) start = 1.0f - start - size_;
    Vector2 lo{0, 0}, hi{1, 1};
    (axis == 0 ? lo.x : lo.y) = start;
    (axis == 0 ? hi.x : hi.y) = start + size_;
    handle->SetAnchors(lo, hi);
}

void Scrollbar::Start() { UpdateVisuals(); }

void Scrollbar::SetFromPointer(const PointerEventData& e) {
    RectTransform* area = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent()) : nullptr;
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, EventCameraFor(gameObject()), local))
        return;
    int axis = AxisOf(direction);
    Rect r = area->rect();
    float length = (axis == 0 ? r.width : r.height) * (1.0f - size_);
    if (length <= 0) return;
    // The handle's centre follows the pointer.
    float along = (axis == 0 ? local.x - r.x : local.y - r.y) - (axis == 0 ? r.width : r.height) * size_ * 0.5f;
    // In an area 200 wide with size 0.2, the handle can travel 160. A pointer 100 from the left
    // gives (100 - 20) / 160 = 0.5, and one within 20 of the left edge clamps to 0.
    float n = Mathf::Clamp01(along / length);
    SetValue(Reversed(direction) ? 1.0f - n : n);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
