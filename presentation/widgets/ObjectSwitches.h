#pragma once
// Two small visibility switches that content binds to scene events.
//
// `ObjectDisplayController` shows its object with one group of objects and hides another group,
// or the other way round. `HideOnDisable` hides its own object whenever it is disabled (its
// object or a parent hidden), so it stays hidden when the parent comes back until something
// shows it again.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class ObjectDisplayController : public engine::ComponentOf<ObjectDisplayController> {
public:
    ENGINE_OPERATIONS;
    std::vector<engine::Ref<engine::GameObject>> listObjectsEnable;   // shown with this object
    std::vector<engine::Ref<engine::GameObject>> listObjectsDisable;  // hidden while it shows

    void Show();
    void Hide();

private:
    void Apply(bool show);
};

class HideOnDisable : public engine::ComponentOf<HideOnDisable> {
public:
    void OnDisable() override;
};

}  // namespace game
