#pragma once
// A bar with a handle whose position (value, 0..1) and length (size, 0..1) show a scroll view's
// position and how much of its content is visible; dragging the handle scrolls.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public ComponentOf<Scrollbar, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    void UpdateVisuals();

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace engine
