/*
 * Tracks whether a widget is normal, pressed or disabled and fades its target graphic to the
 * matching colour. LateUpdate checks the state again each frame, so a change to the interactable
 * flag or to a canvas group shows without any call from outside.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(gameObject()).interactable; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTransition(true);
}

void Selectable::LateUpdate() { ApplyTransition(false); }

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) {
    pressed_ = false;
    ApplyTransition(false);
}

void Selectable::ApplyTransition(bool instant) {
    // Disabled wins over pressed.
    int state = !IsInteractable() ? 2 : (pressed_ ? 1 : 0);
    // An instant call passes even in the same state, which lets SetColors show a replaced colour
    // set.
    if (state == lastState_ && !instant) return;
    lastState_ = state;
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = state == 2 ? colors.disabledColor : (state == 1 ? colors.pressedColor : colors.normalColor);
    g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

}  // namespace engine
