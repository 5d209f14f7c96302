#include "modes/hop/Pool.h"

#include "engine/World.h"
#include "engine/anim/Animator.h"

namespace game {

void Pool::Prefill() {
    if (!prefab) return;
    while (static_cast<int>(queue_.size()) < startAmount) {
        engine::GameObject* copy = engine::Instantiate(prefab.get(), transform());
        copy->SetActive(false);
        queue_.emplace_back(copy);
    }
}

engine::GameObject* Pool::GetItem() {
    while (!queue_.empty()) {
        engine::GameObject* item = queue_.front().get();
        queue_.pop_front();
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
