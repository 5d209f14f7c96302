#pragma once
// A trigger relay between colliders: when a trigger contact of its object begins (2D or 3D) with
// an object whose own relay's id is one it listens for, it fires its triggers in order.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics3d/TriggerListener.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class ColliderDetector : public engine::ComponentOf<ColliderDetector>, public engine::TriggerListener {
public:
    std::vector<engine::Ref<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;

    void OnTriggerEnter(const engine::Collider& other) override;
    void OnTriggerEnter2D(const engine::Collider2D& other) override;

private:
    void Contact(const engine::Component& other);
};

}  // namespace game
