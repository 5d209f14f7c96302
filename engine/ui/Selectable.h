#pragma once
// Base of the interactive widgets: the interactable switch (also governed by canvas groups) and
// the colour tint of the target graphic for normal, pressed and disabled states.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Replaces the colour set and shows the current state's colour at once.
    void SetColors(const ColorBlock& block) {
        colors = block;
        ApplyTransition(true);
    }
    Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object

    // interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void ApplyTransition(bool instant);

private:
    bool pressed_ = false;
    int lastState_ = -1;
};

}  // namespace engine
