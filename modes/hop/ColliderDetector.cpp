/*
 * Both contact callbacks end in Contact, which compares the other object's id with this relay's
 * list.
 */
#include "modes/hop/ColliderDetector.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"

namespace game {

void ColliderDetector::OnTriggerEnter(const engine::Collider& other) { Contact(other); }

void ColliderDetector::OnTriggerEnter2D(const engine::Collider2D& other) { Contact(other); }

// The match is one-sided: this relay fires if it lists the other's id, whether or not the other
// lists this one. Empty trigger slots are skipped.
void ColliderDetector::Contact(const engine::Component& other) {
    const auto* relay = other.gameObject()->GetComponent<ColliderDetector>();
    if (!relay || std::find(otherIDs.begin(), otherIDs.end(), relay->myID) == otherIDs.end()) return;
    for (const auto& t : triggers)
        if (DoTrigger* trigger = t.get()) trigger->Trigger();
}

}  // namespace game
