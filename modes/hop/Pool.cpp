/*
 * Keeps idle clones in a vector read from a moving head, hands them out oldest first and clones
 * the prefab only when none is left. GetItem drops the pool's own entry, so an object is reused
 * only after it comes back through ReturnItem.
 */
#include "modes/hop/Pool.h"

#include "engine/World.h"
#include "engine/anim/Animator.h"

namespace game {

void Pool::Prefill() {
    if (!prefab) return;
    while (static_cast<int>(queued().size()) < startAmount) {
        engine::GameObject* copy = engine::Instantiate(prefab.get(), transform());
        copy->SetActive(false);
        queue_.emplace_back(copy);
    }
}

engine::Ref<engine::GameObject> Pool::TakeOldest() {
    engine::Ref<engine::GameObject> item = queue_[head_++];
    // With 4 entries the first take leaves head_ at 1 (2 < 4); the second makes it 2 (4 >= 4), so
    // both taken entries are erased and head_ restarts at 0.
    if (head_ * 2 >= queue_.size()) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    return item;
}

engine::GameObject* Pool::GetItem() {
    while (head_ < queue_.size()) {
        engine::GameObject* item = TakeOldest().get();
        if (!item) continue;  // destroyed while idle
        item->SetActive(true);
        return item;
    }
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab.get(), transform());
    copy->SetActive(true);
    return copy;
}

void Pool::ReturnItem(engine::GameObject* item, bool active) {
    if (!item) return;
    // Clones carry a "(Clone)" suffix; a returned one is indistinguishable from a fresh one.
    if (prefab) item->name = prefab->name;
    item->SetActive(active);
    if (auto* animator = item->GetComponent<engine::Animator>()) animator->ResetTrigger("Perfect");
    queue_.emplace_back(item);
}

}  // namespace game
