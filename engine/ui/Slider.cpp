/*
 * Keeps a value within a range, draws it through a fill and a handle, and sets it from the
 * pointer. Setters and pointer input meet in Set, which limits the value, redraws and then
 * notifies. Drawing and pointer input share a normalised 0..1 position, which reversed directions
 * flip.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    // Sorted because minValue may be the larger one, in which case the slider runs downwards.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    bool reverse = Reversed(direction);
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Image* image = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the value by its fill amount and keeps its rectangle; the direction
        // is not applied to it here.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = n;
        } else {
            Vector2 lo{0, 0}, hi{1, 1};
            // At 0.3 the fill spans 0..0.3 of its parent, or 0.7..1 when reversed.
            if (reverse) At(lo, axis) = 1.0f - n;
            else At(hi, axis) = n;
            fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at one point along the axis, so the handle's length there comes from
        // its sizeDelta and does not change with the value.
        At(lo, axis) = At(hi, axis) = reverse ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromPointer(const PointerEventData& e) {
    RectTransform* ref = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent())
                                    : (fillRect ? dynamic_cast<RectTransform*>(fillRect->parent()) : nullptr);
    // Without a handle or fill whose parent is a rectangle, the slider's own rectangle is the
    // track.
    if (!ref) ref = gameObject()->transformAs<RectTransform>();
    if (!ref) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ref, e.position, EventCameraFor(gameObject()), local))
        return;
    int axis = AxisOf(direction);
    Rect r = ref->rect();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Subtracting the rectangle's low edge is needed because local space starts at the pivot. A
    // pointer 50 along a track of 200 gives 0.25; with a range of 0..10 that sets 2.5, or 7.5 when
    // reversed.
    float n = Mathf::Clamp01((At(local, axis) - (axis == 0 ? r.x : r.y)) / size);
    SetNormalizedValue(Reversed(direction) ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
