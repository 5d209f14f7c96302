#pragma once
// A stick on the screen: pressing on it and dragging gives a horizontal and a vertical value from
// -1 to 1 (how far the pointer is from where it pressed, over `radius` pixels, held within the
// circle); letting go puts it back at rest (0, 0).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class OnScreenJoystick : public engine::ComponentOf<OnScreenJoystick>,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
  public:
    float radius = 100.0f;  // screen pixels for a full push

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }

    // The stick pushed by `offset` pixels from its centre (the pointer handlers and tests).
    void Push(engine::Vector2 offset);
    void Release() { value_ = {}; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    engine::Vector2 value_;
};

}  // namespace game
