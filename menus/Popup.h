#pragma once
// A panel that moves between a hidden and a shown place, given by two marker rectangles; the base
// of the rating prompt.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class RectTransform;
}

namespace game {

class Popup : public engine::ComponentOf<Popup> {
public:
    engine::Ref<engine::RectTransform> hidePos;
    engine::Ref<engine::RectTransform> showPos;
    engine::Ref<engine::GameObject> popup;  // the panel; its own object when not set
    engine::Ref<engine::RectTransform> rect;
    bool isShown = false;

    void Start() override;

    void init();
    virtual void showPopup();
    virtual void hidePopup();
    // Hides, waits 0.2 s and shows again; start it as a routine of the popup.
    engine::Routine ReShow();
    void MoveGuiElement(engine::Vector2 position);
    bool isShow() const { return isShown; }
};

}  // namespace game
