/*
 * Keeps one list per registered type and brings it up to date when it is queried. A query first
 * drops entries whose slots were emptied, then casts the slots added since the previous query. The
 * world must report removals and compactions, since both the stored slots and the scan position
 * refer to its component array.
 */
#include "engine/ComponentIndex.h"

#include <algorithm>
#include <cstdint>

#include "engine/World.h"

namespace engine {
namespace {

struct TypeList {
    void* (*cast)(Component*) = nullptr;
    std::vector<ComponentIndex::Entry> entries;
    size_t scanned = 0;          // world slots below this one have been cast
    uint64_t removalsSeen = 0;
};

struct IndexState {
    std::vector<TypeList> lists;
    uint64_t removals = 0;
};

IndexState& S() {
    static auto* s = new IndexState();
    return *s;
}

// Compares addresses without dereferencing the entry's component, which may already be destroyed.
bool Gone(const ComponentIndex::Entry& e, const std::vector<Component*>& slots) {
    return e.slot >= slots.size() || slots[e.slot] != e.component;
}

}  // namespace

int ComponentIndex::Register(Cast cast) {
    TypeList list;
    list.cast = cast;
    list.removalsSeen = S().removals;
    S().lists.push_back(std::move(list));
    return static_cast<int>(S().lists.size()) - 1;
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::Refresh(int id) {
    TypeList& list = S().lists[static_cast<size_t>(id)];
    const std::vector<Component*>& slots = World::Components();
    // The shared removal counter spares a list the sweep when nothing was removed since its last
    // query.
    if (list.removalsSeen != S().removals) {
        std::erase_if(list.entries, [&](const Entry& e) { return Gone(e, slots); });
        list.removalsSeen = S().removals;
    }
    for (; list.scanned < slots.size(); ++list.scanned) {
        Component* c = slots[list.scanned];
        if (!c) continue;
        if (void* typed = list.cast(c)) list.entries.push_back({c, typed, list.scanned});
    }
    return list.entries;
}

void ComponentIndex::OnRemoved() { ++S().removals; }

void ComponentIndex::OnCompacting(const std::vector<Component*>& slots, const std::vector<size_t>& newSlot) {
    for (TypeList& list : S().lists) {
        // Dead entries must go before renumbering: newSlot also has a number for an emptied slot,
        // and it belongs to the next live component.
        std::erase_if(list.entries, [&](const Entry& e) { return Gone(e, slots); });
        for (Entry& e : list.entries) e.slot = newSlot[e.slot];
        // For slots A, empty, B, newSlot is 0, 1, 1, 2: B moves from 2 to 1 and a scan position of
        // 3 becomes 2, so nothing is cast twice or skipped.
        list.scanned = newSlot[std::min(list.scanned, slots.size())];
        list.removalsSeen = S().removals;
    }
}

void ComponentIndex::Clear() {
    for (TypeList& list : S().lists) {
        list.entries.clear();
        list.scanned = 0;
        list.removalsSeen = S().removals;
    }
}

}  // namespace engine
