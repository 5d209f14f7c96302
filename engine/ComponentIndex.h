#pragma once
// Per-type lists of the world's live components, so that a search by type (FindObjectsOfType,
// the cameras, canvases and renderers every frame draws) does not cast every component in the
// world. The world appends components in creation order and only ever empties a slot until it
// compacts, so a list is brought up to date lazily: it casts just the components added since its
// last query, drops the ones whose slot no longer holds them, and follows the world when it
// compacts. Lists keep creation order and include inactive objects; callers filter.

#include <cstddef>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentIndex {
public:
    struct Entry {
        Component* component;
        void* typed;  // the component cast to the list's type
        size_t slot;  // its index in World::Components()
    };

    // Every live component that is a T, in creation order.
    template <class T>
    static const std::vector<Entry>& Of() {
        static const int id = Register(&CastTo<T>);
        return Refresh(id);
    }

    // World side: a slot of World::Components() was emptied.
    static void OnRemoved();
    // Before the world compacts `slots`: `newSlot[i]` is the number of live slots before i
    // (so the new index of a live slot i), with one more entry for the end.
    static void OnCompacting(const std::vector<Component*>& slots, const std::vector<size_t>& newSlot);
    // The world dropped every component.
    static void Clear();

private:
    using Cast = void* (*)(Component*);
    template <class T>
    static void* CastTo(Component* c) {
        return ComponentCast<T>(c);
    }
    static int Register(Cast cast);
    static const std::vector<Entry>& Refresh(int id);
};

}  // namespace engine
