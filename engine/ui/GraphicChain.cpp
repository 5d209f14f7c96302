/*
 * Walks from an object up its parents to collect the canvas, groups and masks that affect its
 * drawing, and keeps the result. Refresh decides whether the kept result still holds by comparing
 * structure counts, and calls Fill when it doesn't. Group values are combined on request, so
 * changes to their fields need no new search.
 */
#include "engine/ui/GraphicChain.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
bool HasEnabled(const GameObject* go) {
    T* c = go->GetComponent<T>();
    return c && c->enabled();
}

}  // namespace

bool GraphicChain::Current(const Transform* self) const {
    // A zero filledAt_ means no search has run yet.
    if (self != filledFor_ || filledAt_ == 0) return false;
    for (const Transform* t = self; t; t = t->parent())
        if (t->structureStamp() > filledAt_) return false;
    return true;
}

void GraphicChain::Refresh(const GameObject* go) {
    const uint64_t now = Transform::structureCount();
    // While the global count stands still nothing can have moved, so even the walk up the parents
    // is skipped.
    if (checkedAt_ == now && filledFor_ == go->transform()) return;
    if (!Current(go->transform())) Fill(go);
    // Also set when the chain was found unchanged, so a change elsewhere in the world costs this
    // graphic one walk, not one per call.
    checkedAt_ = now;
}

void GraphicChain::Fill(const GameObject* go) {
    canvas_ = nullptr;
    groups_.clear();
    masks_.clear();
    ownMask_ = nullptr;
    if (auto* m = go->GetComponent<Mask>(); m && m->enabled()) ownMask_ = m;
    static std::vector<CanvasGroup*> found;
    bool masksEnded = false;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* at = t->gameObject();
        const auto* canvas = at->GetComponent<Canvas>();
        if (!canvas_ && canvas && canvas->enabled()) canvas_ = const_cast<Canvas*>(canvas);
        const size_t groupsBefore = groups_.size();
        at->GetComponents(found);
        for (CanvasGroup* g : found)
            if (g->enabled()) groups_.push_back({g, false});
        if (groups_.size() > groupsBefore) groups_.back().lastOnObject = true;
        // The object's own mask is kept in ownMask_ and left out of this list.
        if (t == go->transform() || masksEnded) continue;
        if (!HasEnabled<RectMask2D>(at) && !HasEnabled<Mask>(at)) continue;
        const auto* rt = ComponentCast<RectTransform>(t);
        if (!rt) continue;
        masks_.push_back(rt);
        if (canvas) masksEnded = true;
    }
    filledFor_ = go->transform();
    filledAt_ = Transform::structureCount();
}

GroupState GraphicChain::groupState() const {
    GroupState s;
    bool stop = false;
    for (const Group& e : groups_) {
        s.alpha *= e.group->alpha;
        s.interactable = s.interactable && e.group->interactable;
        s.blocksRaycasts = s.blocksRaycasts && e.group->blocksRaycasts;
        stop = stop || e.group->ignoreParentGroups;
        // Waits for the object's last group: alphas 0.5 and 0.8 on one object give 0.4 even if the
        // first ignores parents, and groups higher up are then left out.
        if (stop && e.lastOnObject) break;
    }
    return s;
}

}  // namespace engine
