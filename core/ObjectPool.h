#pragma once
// Keeps scene objects of one kind for reuse. The pool never creates objects: ask it with Get; when
// it answers none, instantiate the template yourself and register the copy with Track; give it
// back with Release.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class ObjectPool {
public:
    // Ready to hand out, oldest release first. A vector taken from the front rather than a deque,
    // which would take and give back a block every few dozen releases in steady play.
    std::vector<engine::Ref<engine::GameObject>> freeObjects;
    // Handed out or tracked; owners walk it (read only) to visit every object in play.
    std::vector<engine::Ref<engine::GameObject>> usedObjects;

    // The oldest free object still alive, activated and moved to usedObjects; none when there is
    // none. Destroyed entries met on the way are dropped.
    engine::GameObject* Get();
    void Track(engine::GameObject* obj);
    // Moves the object from usedObjects (its first occurrence, when there) to freeObjects; its
    // active state is kept. Giving back an object that is already free is a programmer error.
    void Release(engine::GameObject* obj);
    void Release(engine::GameObject* obj, bool active);
    // Deactivates and frees every used object, in order.
    void ReleaseAll();
    // Destroys every used, then every free object at once, and empties both lists.
    void Clear();

private:
    bool IsFree(const engine::GameObject* obj) const;
};

}  // namespace game
