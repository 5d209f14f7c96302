/*
 * Switches toggles between their on and off looks and clears the rest of a group when one comes
 * on. setActive asks the parent TabController to turn its tabs off, which calls setActive(false)
 * on each, and only then lights its own toggle. Those nested calls cannot loop, because only a
 * change from off to on reaches the group.
 */
#include "menus/TabHeader.h"

#include "core/GameConfig.h"
#include "engine/Operations.h"

namespace game {

const engine::OperationTable* TabHeader::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("setActive", &TabHeader::setActive)});
    return &table;
}

void TabHeader::Start() {
    controllerLooked_ = false;
    controller();
}

TabController* TabHeader::controller() {
    if (!controllerLooked_) {
        controller_ = gameObject()->GetComponentInParent<TabController>();
        // Set even when no group was found, so a lone toggle searches its parents only once.
        controllerLooked_ = true;
    }
    return controller_.get();
}

void TabHeader::setActive(bool on) {
    // A toggle switched on in the frame it was made finds its group here, before its Start.
    if (TabController* group = controller(); group && on && !active) group->DisableAllTab();
    active = on;
    for (auto& go : listObjActive)
        if (go) go->SetActive(on);
    if (objInActive) objInActive->SetActive(!on);
    if (text) text->color = on ? GameConfig::mainColor : engine::Color::white();
}

void TabController::Start() { CollectTabs(); }

void TabController::CollectTabs() {
    // Start may collect again after an early DisableAllTab did, so the list is emptied first to
    // avoid duplicates.
    tabs.clear();
    for (TabHeader* tab : gameObject()->GetComponentsInChildren<TabHeader>(true)) tabs.emplace_back(tab);
    collected_ = true;
}

void TabController::DisableAllTab() {
    if (!collected_) CollectTabs();
    for (auto& tab : tabs)
        if (TabHeader* t = tab.get()) t->setActive(false);
}

}  // namespace game
