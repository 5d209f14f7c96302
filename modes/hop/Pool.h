#pragma once
// The ball-hop mode's pool of one kind of effect or tile object, cloned from `prefab`.

#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class Pool : public engine::ComponentOf<Pool> {
public:
    engine::Ref<engine::GameObject> prefab;
    int startAmount = 1;

    // A pool made with its template fills its queue at once; one given its template later fills
    // it with Prefill.
    void Awake() override { Prefill(); }
    // Fills the queue with inactive copies (children of the pool) up to startAmount.
    void Prefill();
    // The oldest idle copy, active; a new copy when none is idle (null without a template).
    engine::GameObject* GetItem();

    // Takes an object back: it gets its template's name again and the given active state, its
    // animator forgets a pending "Perfect", and it waits for reuse.
    void ReturnItem(engine::GameObject* item, bool active);

    // The idle copies, oldest first.
    std::span<const engine::Ref<engine::GameObject>> queued() const {
        return std::span<const engine::Ref<engine::GameObject>>(queue_).subspan(head_);
    }

private:
    // A queue in a vector: taking moves the head, and the taken front is cleared away only once it
    // is as long as the rest, so a pool in steady use keeps its room and allocates nothing (a
    // deque frees and makes blocks as it goes round).
    engine::Ref<engine::GameObject> TakeOldest();
    std::vector<engine::Ref<engine::GameObject>> queue_;
    size_t head_ = 0;
};

}  // namespace game
