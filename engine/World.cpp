/*
 * Tracks objects and components in shared lists, drives the components' life-cycle and frame
 * hooks, and clones and destroys object trees. NewObject and CloneTree append objects and pass
 * their components through OnAttached, which gives each hooked component its slots in the dispatch
 * lists. Removal leaves null in a slot and Compact later closes the gaps and renumbers, so the
 * frame loops can walk by index while hooks destroy things. While a construction scope is open,
 * first Awakes wait until EndConstruction closes the outermost one. Destroy queues handles, and
 * FlushDestroys later runs the closing hooks and deletes.
 */
#include "engine/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/ComponentIndex.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {
namespace detail {
// Instantiate points this at its own Recorder while CloneTree runs and then puts the previous
// value back, so a clone made inside another does not mix its slots with the outer one's.
thread_local CloneRecorder* g_cloneRecorder = nullptr;
}

namespace {

// Keeps a handle instead of a pointer, so a target that goes before its time resolves to null and
// the entry is simply dropped. The due time is on the clock of Time::timeAsDouble.
struct DelayedDestroy {
    ObjectHandle target;
    double at;
};

struct WorldState {
    std::vector<GameObject*> objects;        // creation order; null where destroyed
    std::vector<Component*> components;      // live components in creation order; null where gone
    // Per frame phase, the live components whose type overrides that phase's hook, and the ones
    // not yet started; each in creation order, null where gone, compacted with `components`.
    std::vector<Component*> phase[3];
    // Entry i belongs to phase[kFixedPhase][i], so both lists must grow and be compacted together.
    // A removed component leaves its flag behind beside the null, and CompactList drops the two at
    // once.
    std::vector<bool> fixedWanted;  // beside phase[kFixedPhase]: false where a fixed step is not wanted
    std::vector<Component*> unstarted;
    std::vector<ObjectHandle> pendingAwake;  // created inside a construction scope
    std::vector<ObjectHandle> pendingDestroy;
    std::vector<DelayedDestroy> delayedDestroy;
    std::vector<size_t> compactedSlots;      // reused by Compact
    // The two depths are counters, not flags, so that scopes can nest.
    int constructionDepth = 0;
    int templatingDepth = 0;
    int activeScene = 2;
    bool needsCompaction = false;
};

// Created on first use and never deleted, so the state does not depend on the order in which
// static objects are built or torn down.
WorldState& W() {
    static WorldState* w = new WorldState();
    return *w;
}

// Templates get no hooks and no place in the dispatch lists.
bool Hooked(const GameObject* go) { return go && !go->isTemplate(); }

// These values index phase, phaseSlot_ and kPhaseHookBits alike, so the order of the bits below
// must match them.
enum PhaseIndex { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2 };
constexpr unsigned kPhaseHookBits[3] = {Component::kFixedUpdateHook, Component::kUpdateHook,
                                        Component::kLateUpdateHook};

void AddTo(std::vector<Component*>& list, int& slot, Component* c) {
    slot = static_cast<int>(list.size());
    list.push_back(c);
}

// The slot is cleared only if it still holds this component; an index left from a list that was
// since emptied must not wipe another's entry. Calling it twice is harmless because the slot is
// then -1. It does not ask for compaction: Unregister does that through the component list.
void RemoveFrom(std::vector<Component*>& list, int& slot, const Component* c) {
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[static_cast<size_t>(slot)] == c)
        list[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
}

// Drops the null entries, keeping the order, and tells each kept component its new place; a list
// of flags beside the list, if given, keeps each flag with its component.
template <class SlotOf>
void CompactList(std::vector<Component*>& list, SlotOf slotOf, std::vector<bool>* flags = nullptr) {
    // Works in place: live never passes i, so nothing unread is overwritten. For example {A, null,
    // B} with flags {1, 1, 0} becomes {A, B} with flags {1, 0}, and B's slot goes from 2 to 1.
    size_t live = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        slotOf(c) = static_cast<int>(live);
        if (flags) (*flags)[live] = (*flags)[i];
        list[live++] = c;
    }
    list.resize(live);
    if (flags) flags->resize(live);
}

// Gathers the addresses of handles met during a clone. Instantiate writes through those left in
// the set, so a slot that moves or dies before then has to be forgotten.
class Recorder : public detail::CloneRecorder {
public:
    void Record(ObjectHandle* slot) override { slots.insert(slot); }
    void Forget(ObjectHandle* slot) override { slots.erase(slot); }
    std::unordered_set<ObjectHandle*> slots;
};

// Snapshot of a subtree as weak handles, parents before children.
void CollectTree(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (Transform* child : go->transform()->children()) CollectTree(child->gameObject(), out);
}

}  // namespace

// ---------------------------------------------------------------- creation

GameObject* World::NewObject(const std::string& name, Transform* parent) {
    auto* go = new GameObject(name);
    go->sceneId_ = W().templatingDepth > 0 ? kTemplateScene : W().activeScene;
    go->worldIndex_ = static_cast<int>(W().objects.size());
    W().objects.push_back(go);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->transform_ = t.get();
    Transform* raw = t.get();
    // The transform is the object's first component and must be in place before OnAttached, which
    // reaches it through go->transform().
    go->components_.push_back(std::move(t));
    OnAttached(raw);
    if (parent) {
        raw->parent_ = parent;
        raw->LinkChanged();
        raw->MarkStructureChanged();
        parent->children_.push_back(raw);
        // The parent's scene replaces the one chosen above, so the new object shares its parent's
        // scene.
        go->sceneId_ = parent->gameObject()->sceneId_;
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    return go;
}

void World::OnAttached(Component* c) {
    GameObject* go = c->gameObject_;
    c->typeId();  // numbered now, so the cast tables have room for it before play asks
    go->transform()->MarkStructureChanged();
    // Templates stop here, so they never reach the frame phases, the broadcasts or a deferred
    // Awake.
    if (!Hooked(go)) return;
    c->dispatchIndex_ = static_cast<int>(W().components.size());
    W().components.push_back(c);
    const unsigned hooks = c->PhaseHooks();
    for (int p = 0; p < 3; ++p)
        if (hooks & kPhaseHookBits[p]) AddTo(W().phase[p], c->phaseSlot_[p], c);
    // Pushed under the same condition as the fixed-phase entry above, which keeps the flags level
    // with that list.
    if (hooks & kPhaseHookBits[kFixedPhase]) W().fixedWanted.push_back(true);
    if (!c->started_) AddTo(W().unstarted, c->startSlot_, c);
    if (W().constructionDepth > 0) {
        // A handle is queued because the component may be destroyed before the scope ends.
        W().pendingAwake.push_back(c->handle());
        return;
    }
    if (go->activeInHierarchy_) Activate(c);
}

// Brings a component to the state its object calls for: Awake once, even when the component is
// disabled, then OnEnable if it is enabled and its object active. Each flag is set before its hook
// is called, so a hook that leads back here does not run it twice. The Ref notices when Awake
// destroyed the component.
void World::Activate(Component* c) {
    if (!Hooked(c->gameObject_)) return;
    if (W().constructionDepth > 0 && !c->awoken_) return;  // runs when the scope ends
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!ref || c->destroyPending_) return;
    }
    if (c->enabled_ && !c->onEnableCalled_ && c->gameObject_->activeInHierarchy_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

// OnDisable runs only to answer an earlier OnEnable, while routines are stopped in either case,
// unless OnDisable itself destroyed the component.
void World::Deactivate(Component* c) {
    Ref<Component> ref(c);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
        if (!ref) return;
    }
    Routines::StopAll(c);
}

// Before Awake nothing needs doing, since Activate reads enabled_ when its turn comes. Unlike
// Deactivate, switching a component off here does not stop its routines.
void World::OnComponentEnabledChanged(Component* c) {
    if (!Hooked(c->gameObject_) || !c->awoken_) return;
    if (c->enabled_) {
        if (c->gameObject_->activeInHierarchy_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
        }
    } else if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
}

void World::OnActiveChanged(GameObject* go) {
    Transform* p = go->transform()->parent_;
    UpdateActiveRecursive(go, p ? p->gameObject_->activeInHierarchy_ : true);
}

void World::OnParentChanged(GameObject* go) {
    Transform* p = go->transform()->parent_;
    // The scene is settled first, so hooks run by the active update below already see the new one.
    if (p && p->gameObject_->sceneId_ != go->sceneId_) SetSceneRecursive(go, p->gameObject_->sceneId_);
    UpdateActiveRecursive(go, p ? p->gameObject_->activeInHierarchy_ : true);
}

void World::UpdateActiveRecursive(GameObject* go, bool parentActive) {
    // Pooled objects flip on and off every frame, so this walks by index instead of copying lists;
    // a hook may add components or re-parent children, which index loops tolerate.
    ObjectHandle self = go->handle();
    // An object is active only if its own flag and those of all its ancestors are set: activeSelf_
    // true under an inactive parent gives false.
    bool now = go->activeSelf_ && parentActive;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        if (Hooked(go)) {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                if (now) Activate(c);
                else Deactivate(c);
                // After each hook the object may be gone, or a nested call may have flipped it
                // again. That nested call has then dealt with the components and children itself,
                // so going on would apply an outdated state.
                if (Object::Resolve(self) != go || go->activeInHierarchy_ != now) return;  // a hook changed it
            }
        }
    }
    // Children are visited even when this object did not change, because a subtree just cloned or
    // moved can hold flags that do not match its new place. The size is read again each time since
    // hooks can change the list.
    for (size_t i = 0; i < go->transform()->children_.size(); ++i) {
        GameObject* child = go->transform()->children_[i]->gameObject_;
        UpdateActiveRecursive(child, go->activeInHierarchy_);
        if (Object::Resolve(self) != go) return;
    }
}

void World::BeginConstruction() { ++W().constructionDepth; }

void World::EndConstruction() {
    // Only the outermost scope goes on: with depth 2 the first end leaves 1 and returns, the
    // second reaches 0 and runs the hooks.
    if (--W().constructionDepth > 0) return;
    // Hooks may create more objects; those run their hooks at once (depth is 0 again).
    while (!W().pendingAwake.empty()) {
        // The batch is moved out first, because a hook may open a scope of its own that refills or
        // flushes the member list while this loop is still walking.
        auto pending = std::move(W().pendingAwake);
        W().pendingAwake.clear();
        for (const ObjectHandle& h : pending) {
            auto* c = static_cast<Component*>(Object::Resolve(h));
            // A component on an inactive object is passed over and not queued again;
            // UpdateActiveRecursive wakes it when the object first becomes active.
            if (c && c->gameObject_ && c->gameObject_->activeInHierarchy_) Activate(c);
        }
    }
}

bool World::constructing() { return W().constructionDepth > 0; }
void World::BeginTemplating() { ++W().templatingDepth; }
void World::EndTemplating() { --W().templatingDepth; }
bool World::templating() { return W().templatingDepth > 0; }

// ---------------------------------------------------------------- cloning

GameObject* World::CloneTree(const GameObject* src,
                             std::unordered_map<ObjectHandle, ObjectHandle, ObjectHandleHash>& map) {
    auto* dst = new GameObject(src->name);
    dst->tag = src->tag;
    dst->layer = src->layer;
    dst->activeSelf_ = src->activeSelf_;
    dst->activeInHierarchy_ = false;  // fixed once the copy is placed
    dst->sceneId_ = W().templatingDepth > 0 ? kTemplateScene : W().activeScene;
    dst->worldIndex_ = static_cast<int>(W().objects.size());
    W().objects.push_back(dst);
    // The map leads from each original object and component to its copy. Instantiate needs it
    // complete before it can redirect references, as one may point at a part of the tree copied
    // later.
    map[src->handle()] = dst->handle();
    for (const auto& c : src->components_) {
        std::unique_ptr<Component> copy = c->Clone();
        map[c->handle()] = copy->handle();
        copy->gameObject_ = dst;
        Component* raw = copy.get();
        dst->components_.push_back(std::move(copy));
        raw->transform_ = dst->transform();  // the transform is copied first
        // Called with Instantiate's scope open, so this registers the copy but runs none of its
        // hooks while the tree is half built.
        OnAttached(raw);
    }
    for (Transform* child : src->transform()->children_) {
        GameObject* cc = CloneTree(child->gameObject_, map);
        cc->transform()->parent_ = dst->transform();
        cc->transform()->LinkChanged();
        cc->transform()->MarkStructureChanged();
        dst->transform()->children_.push_back(cc->transform());
    }
    return dst;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    // Declared first and so destroyed last: any hooks it releases run after the copy is linked,
    // placed and flagged, and after the local map and recorder are gone.
    ConstructionScope scope;
    std::unordered_map<ObjectHandle, ObjectHandle, ObjectHandleHash> map;
    Recorder recorder;
    detail::CloneRecorder* previous = detail::g_cloneRecorder;
    detail::g_cloneRecorder = &recorder;
    GameObject* copy = CloneTree(original, map);
    detail::g_cloneRecorder = previous;
    // Copied handles still name what the originals named. Those found in the map are switched to
    // the copy, so a reference to a child of the original becomes one to the copied child; a
    // reference to something outside the tree is not found and stays.
    for (ObjectHandle* slot : recorder.slots) {
        auto it = map.find(*slot);
        if (it != map.end()) *slot = it->second;
    }
    copy->name = original->name + "(Clone)";
    // Read from the original because the copy carries only its local pose, which means another
    // world pose under a different parent.
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    if (parent) {
        Transform* t = copy->transform();
        t->OnParentChanging();
        t->parent_ = parent;
        t->LinkChanged();
        t->MarkStructureChanged();
        parent->children_.push_back(t);
        if (worldPositionStays) {
            t->SetPosition(worldPos);
            t->SetRotation(worldRot);
        }
        t->OnParentChanged(worldPositionStays);
        if (parent->gameObject_->sceneId_ != copy->sceneId_) SetSceneRecursive(copy, parent->gameObject_->sceneId_);
        // The copy was made inactive, so this sets its flags down the tree. Activate returns early
        // for components not yet awoken because the scope is open; EndConstruction reads these
        // flags later.
        UpdateActiveRecursive(copy, parent->gameObject_->activeInHierarchy_);
        parent->OnHierarchyChanged();
    } else {
        UpdateActiveRecursive(copy, true);
    }
    return copy;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* copy = nullptr;
    {
        // The call below opens a second scope inside this one, so its end only lowers the depth
        // and runs nothing. Awake therefore finds the given position and rotation already set.
        ConstructionScope scope;  // place the copy before its hooks run
        copy = World::Instantiate(original, parent, false);
        if (copy) {
            copy->transform()->SetPosition(position);
            copy->transform()->SetRotation(rotation);
        }
    }
    return copy;
}

// ---------------------------------------------------------------- scenes

void World::SetSceneRecursive(GameObject* go, int sceneId) {
    go->sceneId_ = sceneId;
    for (Transform* child : go->transform()->children_) SetSceneRecursive(child->gameObject_, sceneId);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->isTemplate()) return;
    // The whole tree moves, not just the object given, because DestroySceneObjects picks roots by
    // scene and deletes everything under them.
    GameObject* root = go->transform()->root()->gameObject_;
    SetSceneRecursive(root, kDontDestroyScene);
}

int World::activeSceneId() { return W().activeScene; }
void World::SetActiveSceneId(int id) { W().activeScene = id; }

std::vector<GameObject*> World::RootObjects(int sceneId) {
    std::vector<GameObject*> out;
    for (GameObject* go : W().objects)
        if (go && go->sceneId_ == sceneId && !go->transform()->parent_) out.push_back(go);
    return out;
}

void World::DestroySceneObjects(int sceneId) {
    // Weak references, since the hooks of one root may destroy another before its turn.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* go : RootObjects(sceneId)) roots.emplace_back(go);
    for (auto& r : roots)
        if (GameObject* go = r.get()) DestroyNow(go);
    Compact();
}

void World::DestroyEverything() {
    Routines::StopEverything();
    for (int pass = 0; pass < 4; ++pass) {  // hooks may create objects while others go
        std::vector<Ref<GameObject>> roots;
        for (GameObject* go : W().objects)
            if (go && !go->transform()->parent_) roots.emplace_back(go);
        if (roots.empty()) break;
        for (auto& r : roots)
            if (GameObject* go = r.get()) DestroyNow(go);
    }
    W().pendingDestroy.clear();
    W().delayedDestroy.clear();
    W().pendingAwake.clear();
    Compact();
    W().objects.clear();
    W().components.clear();
    for (auto& list : W().phase) list.clear();
    W().fixedWanted.clear();
    W().unstarted.clear();
    ComponentIndex::Clear();
    W().activeScene = 2;
}

const std::vector<Component*>& World::Components() { return W().components; }
const std::vector<GameObject*>& World::Objects() { return W().objects; }
int World::ObjectCount() {
    return static_cast<int>(std::count_if(W().objects.begin(), W().objects.end(), [](GameObject* g) { return g; }));
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0.0f) {
        // The target is not marked pending yet. At time 10 with a delay of 2.5 it falls due at
        // 12.5, when FlushDestroys calls Destroy again without a delay.
        W().delayedDestroy.push_back({target->handle(), Time::timeAsDouble + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // A second request in the same frame ends here, so an object is queued once.
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->destroyPending_) return;
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a Transform is not permitted; destroy the object instead.");
            return;
        }
        c->destroyPending_ = true;
        c->gameObject_->transform()->MarkStructureChanged();
    }
    W().pendingDestroy.push_back(target->handle());
}

// Runs the hooks and deletes before returning, without the queue. The list slots stay null until
// the next Compact.
void World::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a Transform is not permitted; destroy the object instead.");
            return;
        }
        DestroyNow(c);
    }
}

// Goes over the tree twice, so that all OnDisable calls come before the first OnDestroy and no
// OnDestroy meets a still enabled neighbour from the snapshot. Objects and components are held
// weakly and looked up again before each call, as any hook may destroy others. OnDestroy goes only
// to components whose Awake ran.
void World::CallDestroyHooks(GameObject* go) {
    std::vector<Ref<GameObject>> tree;
    CollectTree(go, tree);
    for (auto& ref : tree) {
        GameObject* g = ref.get();
        if (!g || !Hooked(g)) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components_) comps.emplace_back(c.get());
        for (auto& cr : comps)
            if (Component* c = cr.get()) Deactivate(c);
    }
    for (auto& ref : tree) {
        GameObject* g = ref.get();
        if (!g || !Hooked(g)) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components_) comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.get();
            if (c && c->awoken_) {
                c->awoken_ = false;  // OnDestroy once
                c->OnDestroy();
            }
        }
    }
}

void World::DestroyNow(GameObject* go) {
    Ref<GameObject> ref(go);
    // Marked before the hooks run, so a Destroy of this object from one of them is ignored.
    go->destroyPending_ = true;
    CallDestroyHooks(go);
    go = ref.get();
    if (!go) return;  // a hook destroyed it already
    // Unlinked only after the hooks, which can thus still reach the parent. The erase relies on
    // parent_ and the parent's children_ agreeing, so the search must find the transform.
    if (Transform* p = go->transform()->parent_) {
        auto& s = p->children_;
        s.erase(std::find(s.begin(), s.end(), go->transform()));
        go->transform()->parent_ = nullptr;
        go->transform()->LinkChanged();
    }
    DeleteTree(go);
}

// Works from the leaves up and runs no life-cycle hooks; CallDestroyHooks has done that.
// Everything is unregistered before the delete, so the shared lists never keep a pointer to freed
// memory.
void World::DeleteTree(GameObject* go) {
    auto kids = go->transform()->children_;
    for (Transform* child : kids) {
        child->parent_ = nullptr;
        child->LinkChanged();
        DeleteTree(child->gameObject_);
    }
    go->transform()->children_.clear();
    for (auto& c : go->components_) Unregister(c.get());
    Unregister(go);
    delete go;  // deletes its components, which frees their handles
}

void World::DestroyNow(Component* c) {
    Ref<Component> ref(c);
    if (Hooked(c->gameObject_)) {
        Deactivate(c);
        if (ref && c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    // OnDisable or OnDestroy may have destroyed the component already, and then c must not be
    // touched again.
    if (!ref) return;
    GameObject* go = c->gameObject_;
    // Has to come before the erase, which deletes the component through its unique_ptr.
    Unregister(c);
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            list.erase(it);
            break;
        }
    go->transform()->MarkStructureChanged();
}

void World::Unregister(GameObject* go) {
    if (go->worldIndex_ >= 0 && go->worldIndex_ < static_cast<int>(W().objects.size()) &&
        W().objects[static_cast<size_t>(go->worldIndex_)] == go) {
        W().objects[static_cast<size_t>(go->worldIndex_)] = nullptr;
        W().needsCompaction = true;
    }
    go->worldIndex_ = -1;
}

void World::Unregister(Component* c) {
    Routines::StopAll(c);
    if (c->dispatchIndex_ >= 0 && c->dispatchIndex_ < static_cast<int>(W().components.size()) &&
        W().components[static_cast<size_t>(c->dispatchIndex_)] == c) {
        // Nulled, not erased, so the indexes held by other components stay right until Compact
        // renumbers them.
        W().components[static_cast<size_t>(c->dispatchIndex_)] = nullptr;
        W().needsCompaction = true;
        ComponentIndex::OnRemoved();
    }
    c->dispatchIndex_ = -1;
    for (int p = 0; p < 3; ++p) RemoveFrom(W().phase[p], c->phaseSlot_[p], c);
    RemoveFrom(W().unstarted, c->startSlot_, c);
}

void World::FlushDestroys() {
    auto& delayed = W().delayedDestroy;
    // Entries that are due pass through Destroy into pendingDestroy and so go in this same flush.
    // The index stays put after an erase because the next entry has moved into its place.
    for (size_t i = 0; i < delayed.size();) {
        if (Time::timeAsDouble >= delayed[i].at) {
            if (Object* o = Object::Resolve(delayed[i].target)) Destroy(o, 0.0f);
            delayed.erase(delayed.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Repeats until the hooks queue nothing more. A handle whose object went earlier, such as a
    // child destroyed with its parent, resolves to null and is skipped.
    while (!W().pendingDestroy.empty()) {
        auto pending = std::move(W().pendingDestroy);
        W().pendingDestroy.clear();
        for (const ObjectHandle& h : pending) {
            Object* o = Object::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(c);
        }
    }
    Compact();
}

void World::Compact() {
    if (!W().needsCompaction) return;
    W().needsCompaction = false;
    auto& objs = W().objects;
    objs.erase(std::remove(objs.begin(), objs.end(), nullptr), objs.end());
    for (size_t i = 0; i < objs.size(); ++i) objs[i]->worldIndex_ = static_cast<int>(i);
    auto& comps = W().components;
    // Maps each old index to its new one: {A, null, B} gives {0, 1, 1, 2}, so B moves from 2 to 1.
    // The extra last entry maps the old end to the new end.
    auto& newSlot = W().compactedSlots;
    newSlot.resize(comps.size() + 1);
    size_t live = 0;
    for (size_t i = 0; i < comps.size(); ++i) {
        newSlot[i] = live;
        if (comps[i]) ++live;
    }
    newSlot[comps.size()] = live;
    // Must see the list before the nulls are erased, since the map is written in terms of the old
    // positions.
    ComponentIndex::OnCompacting(comps, newSlot);
    comps.erase(std::remove(comps.begin(), comps.end(), nullptr), comps.end());
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->dispatchIndex_ = static_cast<int>(i);
    for (int p = 0; p < 3; ++p)
        CompactList(W().phase[p], [p](Component* c) -> int& { return c->phaseSlot_[p]; },
                    p == kFixedPhase ? &W().fixedWanted : nullptr);
    CompactList(W().unstarted, [](Component* c) -> int& { return c->startSlot_; });
}

// ---------------------------------------------------------------- frame phases

namespace {
// Does not look at started_; the frame phases test that themselves.
bool Runs(const Component* c) {
    return c && c->enabled() && c->awoken() && c->gameObject()->activeInHierarchy();
}
}  // namespace

void World::RunFixedUpdate() {
    const auto& due = W().phase[kFixedPhase];
    const auto& wanted = W().fixedWanted;
    // The count is taken once, so components added by a hook wait for the next step, while the
    // check against the current size covers a list that shrinks meanwhile.
    const size_t n = due.size();
    for (size_t i = 0; i < n && i < due.size(); ++i) {
        if (!wanted[i]) continue;
        // Start is called from RunUpdate, so a new component gets no FixedUpdate before its first
        // update frame.
        if (Component* c = due[i]; Runs(c) && c->started_) c->FixedUpdate();
    }
}

void World::SetFixedStepWanted(Component* c, bool wanted) {
    const int slot = c ? c->phaseSlot_[kFixedPhase] : -1;
    // A negative slot means the component has no place in the fixed phase, and the call then does
    // nothing.
    if (slot >= 0 && static_cast<size_t>(slot) < W().fixedWanted.size()) W().fixedWanted[static_cast<size_t>(slot)] = wanted;
}

void World::RunUpdate() {
    auto& unstarted = W().unstarted;
    const auto& due = W().phase[kUpdatePhase];
    // Components made by this frame's hooks wait for the next frame, as in the other phases.
    const size_t n = due.size();
    // Every component that is due starts before any Update of the frame runs.
    const size_t waiting = unstarted.size();
    bool anyStarted = false;
    // A component that is disabled or inactive is passed over and stays in the list until a frame
    // in which it can run.
    for (size_t i = 0; i < waiting && i < unstarted.size(); ++i)
        if (Component* c = unstarted[i]; Runs(c) && !c->started_) {
            c->started_ = true;
            anyStarted = true;
            c->Start();
        }
    // Left until the loop is over, because closing gaps earlier would shift entries under its
    // index.
    if (anyStarted) ForgetStarted();
    for (size_t i = 0; i < n && i < due.size(); ++i)
        if (Component* c = due[i]; Runs(c) && c->started_) c->Update();
}

// Keeps the ones still waiting, in order, and gives them new slots: with A and C started and B
// disabled, {A, B, C} becomes {B} and B's slot is 0. Writing during the walk is fine because kept
// never passes the entry being read.
void World::ForgetStarted() {
    auto& unstarted = W().unstarted;
    size_t kept = 0;
    for (Component* c : unstarted) {
        if (!c) continue;
        if (c->started_) {
            c->startSlot_ = -1;
            continue;
        }
        c->startSlot_ = static_cast<int>(kept);
        unstarted[kept++] = c;
    }
    unstarted.resize(kept);
}

void World::RunLateUpdate() {
    const auto& due = W().phase[kLatePhase];
    const size_t n = due.size();
    for (size_t i = 0; i < n && i < due.size(); ++i)
        if (Component* c = due[i]; Runs(c) && c->started_) c->LateUpdate();
}

void World::BroadcastApplicationPause(bool paused) {
    // A weak snapshot, because a handler may add components, which can reallocate the live list,
    // or destroy ones whose turn is still to come.
    std::vector<Ref<Component>> all;
    for (Component* c : W().components)
        if (Runs(c)) all.emplace_back(c);
    for (auto& r : all)
        if (Component* c = r.get()) c->OnApplicationPause(paused);
}

void World::BroadcastApplicationQuit() {
    std::vector<Ref<Component>> all;
    // Asks only for Awake, so unlike the pause message this also reaches disabled components and
    // those on inactive objects.
    for (Component* c : W().components)
        if (c && c->awoken()) all.emplace_back(c);
    for (auto& r : all)
        if (Component* c = r.get()) c->OnApplicationQuit();
}

}  // namespace engine
