/*
 * Closes the menu by firing its animator trigger and activating the game interface, skipping
 * whichever reference is unset.
 */
#include "presentation/widgets/UIManager.h"

#include "engine/Operations.h"

namespace game {

const engine::OperationTable* UIManager::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("CloseMenu", &UIManager::CloseMenu), engine::Op("ShowHUD", &UIManager::ShowHUD)});
    return &table;
}

void UIManager::CloseMenu() {
    if (menuAnim) menuAnim->SetTrigger(kCloseTrigger);
    // The interface comes up at once, without waiting for the closing animation.
    if (gameUI) gameUI->SetActive(true);
}

void UIManager::ShowHUD(bool /*show*/) {}

}  // namespace game
