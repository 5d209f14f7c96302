#include "modes/hop/Pool.h"

#include "engine/anim/Animator.h"

namespace game {

void Pool::ReturnItem(engine::GameObject* item, bool active) {
    if (!item) return;
    // Clones carry a "(Clone)" suffix; a returned one is indistinguishable from a fresh one.
    if (prefab) item->name = prefab->name;
    item->SetActive(active);
    if (auto* animator = item->GetComponent<engine::Animator>()) animator->ResetTrigger("Perfect");
    queue_.emplace_back(item);
}

}  // namespace game
