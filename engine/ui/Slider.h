#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle, set by pressing
// or dragging along it. Setting the value moves the fill and handle at once.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public ComponentOf<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); onValueChanged runs when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    // Moves the fill and handle rectangles to the value.
    void UpdateVisuals();

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0.0f;
};

}  // namespace engine
