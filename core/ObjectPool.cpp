/*
 * Circulates references between two lists: Get takes from the front of freeObjects and appends to
 * usedObjects, and Release goes the other way. An object destroyed elsewhere leaves an entry whose
 * get() is null, so the code that hands out or deactivates objects tests for that first.
 */
#include "core/ObjectPool.h"

#include "engine/Assert.h"
#include "engine/World.h"

namespace game {

engine::GameObject* ObjectPool::Get() {
    while (!freeObjects.empty()) {
        engine::Ref<engine::GameObject> next = freeObjects.front();
        freeObjects.erase(freeObjects.begin());
        engine::GameObject* obj = next.get();
        // The dead entry is already erased, so the loop moves on and ends at the latest when the
        // list is empty.
        if (!obj) continue;
        usedObjects.push_back(next);
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

void ObjectPool::Track(engine::GameObject* obj) { usedObjects.emplace_back(obj); }

// An object freed twice would be handed out twice, to two owners that each think it theirs.
bool ObjectPool::IsFree(const engine::GameObject* obj) const {
    for (const auto& ref : freeObjects)
        if (ref.get() == obj) return true;
    return false;
}

void ObjectPool::Release(engine::GameObject* obj) {
    ENGINE_ASSERT(!obj || !IsFree(obj), "Release of an object the pool already holds free: it was given back twice");
    // A null obj is compared by a default handle and still adds an entry below, which Get later
    // drops.
    engine::ObjectHandle h = obj ? obj->handle() : engine::ObjectHandle{};
    for (auto it = usedObjects.begin(); it != usedObjects.end(); ++it)
        if (it->handle() == h) {
            usedObjects.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    freeObjects.emplace_back(obj);
}

void ObjectPool::Release(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
    Release(obj);
}

// The objects are free afterwards, so an owner that still calls Release on one of them meets the
// assertion.
void ObjectPool::ReleaseAll() {
    for (auto& ref : usedObjects) {
        if (engine::GameObject* obj = ref.get()) obj->SetActive(false);
        freeObjects.push_back(ref);
    }
    usedObjects.clear();
}

void ObjectPool::Clear() {
    for (auto& ref : usedObjects) engine::DestroyImmediate(ref.get());
    for (auto& ref : freeObjects) engine::DestroyImmediate(ref.get());
    usedObjects.clear();
    freeObjects.clear();
}

}  // namespace game
