#pragma once
// A clickable widget: onClick runs when a press is released over it while it is interactable.

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code, with the same checks as a tap.
    void Press();
};

}  // namespace engine
