#pragma once
// Two-state toggles for tab strips, favourite stars and the row pickers. A `TabController` among a
// toggle's parents makes its toggles a group: turning one on turns the others off first. A toggle
// with no group switches alone. Turning a toggle off never touches the others.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class TabController;

class TabHeader : public engine::ComponentOf<TabHeader> {
public:
    ENGINE_OPERATIONS;
    bool active = false;
    std::vector<engine::Ref<engine::GameObject>> listObjActive;  // shown while on
    engine::Ref<engine::GameObject> objInActive;                 // shown while off
    engine::Ref<engine::Text> text;                              // caption, in the main colour while on

    void Start() override;
    void setActive(bool on);
    // The group this toggle belongs to, looked up on first need when Start has not run yet.
    TabController* controller();

private:
    engine::Ref<TabController> controller_;
    bool controllerLooked_ = false;
};

class TabController : public engine::ComponentOf<TabController> {
public:
    std::vector<engine::Ref<TabHeader>> tabs;  // every toggle below, hidden ones too

    void Start() override;
    void DisableAllTab();

protected:
    friend class TabHeader;
    void CollectTabs();
    bool collected_ = false;  // `tabs` holds the group; groups built by hand set it themselves
};

}  // namespace game
