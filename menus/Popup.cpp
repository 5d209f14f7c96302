/*
 * Moves a panel between two marker rectangles by setting its position at once, without animation.
 * Start caches the rectangle, and showing or hiding fetches it when missing, so both also work
 * before Start.
 */
#include "menus/Popup.h"

#include "engine/ui/RectTransform.h"

namespace game {

void Popup::Start() {
    init();
    if (!popup) popup = gameObject();
}

void Popup::init() {
    rect = gameObject()->transformAs<engine::RectTransform>();
    isShown = false;
}

void Popup::showPopup() {
    if (popup && !popup->activeSelf()) popup->SetActive(true);
    if (!rect) rect = gameObject()->transformAs<engine::RectTransform>();
    if (showPos) MoveGuiElement(showPos->anchoredPosition());
    isShown = true;
}

void Popup::hidePopup() {
    if (!rect) rect = gameObject()->transformAs<engine::RectTransform>();
    // Without a marker the panel stays put, yet isShown still changes.
    if (hidePos) MoveGuiElement(hidePos->anchoredPosition());
    isShown = false;
}

engine::Routine Popup::ReShow() {
    hidePopup();
    co_await engine::Wait(0.2f);
    showPopup();
}

void Popup::MoveGuiElement(engine::Vector2 position) {
    if (rect) rect->SetAnchoredPosition3D({position.x, position.y, 0});
}

}  // namespace game
