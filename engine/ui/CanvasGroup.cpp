/*
 * Folds the enabled groups from an object up to its root into one state, where a single false flag
 * wins.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

GroupState GroupStateOf(const GameObject* go) {
    GroupState s;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so all groups on the stopping object still count.
        if (stop) break;
    }
    return s;
}

}  // namespace engine
