#pragma once
// The engine's object world: every live and template object, the component dispatch order,
// deferred destruction, cloning and the scope that defers creation hooks while a scene or a
// clone is being assembled. Game code uses the free functions at the bottom.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"

namespace engine {

class World {
public:
    static constexpr int kTemplateScene = 0;
    static constexpr int kDontDestroyScene = 1;

    static GameObject* NewObject(const std::string& name, Transform* parent);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays);
    static void Destroy(Object* target, float delay);
    static void DestroyImmediate(Object* target);
    static void DontDestroyOnLoad(GameObject* go);

    // Frame phases.
    static void RunFixedUpdate();
    // A component whose fixed step has nothing to do until something of its own changes says so,
    // and the fixed steps pass it by without reading it (a pooled note between spawns: a pass
    // that reads thousands of idle notes costs more than their work). It keeps its place in the
    // fixed steps' order and says so again when it has work; every component starts wanting them.
    static void SetFixedStepWanted(Component* c, bool wanted);
    static void RunUpdate();
    static void RunLateUpdate();
    static void FlushDestroys();
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationQuit();

    // Scenes: each object belongs to one; 0 holds templates, 1 the objects that survive loads.
    static int activeSceneId();
    static void SetActiveSceneId(int id);
    static void DestroySceneObjects(int sceneId);
    static void DestroyEverything();
    static std::vector<GameObject*> RootObjects(int sceneId);

    // Live components in creation order (null entries are compacted at the end of the frame).
    static const std::vector<Component*>& Components();
    static const std::vector<GameObject*>& Objects();
    static int ObjectCount();

    // Hooks of components created inside a construction scope run when the outermost scope ends.
    static void BeginConstruction();
    static void EndConstruction();
    static bool constructing();
    // Objects created while templating are templates: never updated, never found by searches.
    static void BeginTemplating();
    static void EndTemplating();
    static bool templating();

    // Engine internals used by GameObject, Component and Transform.
    static void OnAttached(Component* c);
    static void OnActiveChanged(GameObject* go);
    static void OnParentChanged(GameObject* go);
    static void OnComponentEnabledChanged(Component* c);
    static void Unregister(GameObject* go);
    static void Unregister(Component* c);

private:
    static void Activate(Component* c);
    static void Deactivate(Component* c);
    static void UpdateActiveRecursive(GameObject* go, bool parentActive);
    static void DestroyNow(GameObject* go);
    static void DestroyNow(Component* c);
    static void CallDestroyHooks(GameObject* go);
    static void DeleteTree(GameObject* go);
    static GameObject* CloneTree(const GameObject* src, std::unordered_map<ObjectHandle, ObjectHandle, ObjectHandleHash>& map);
    static void SetSceneRecursive(GameObject* go, int sceneId);
    static void Compact();
    static void ForgetStarted();
};

struct ConstructionScope {
    ConstructionScope() { World::BeginConstruction(); }
    ~ConstructionScope() { World::EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

struct TemplateScope {
    TemplateScope() { World::BeginTemplating(); }
    ~TemplateScope() { World::EndTemplating(); }
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

// Deep-copies a hierarchy (live or template). References inside the copied hierarchy point at
// the copies; the root is named after the original with "(Clone)" appended.
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return World::Instantiate(original, parent, worldPositionStays);
}
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Clones the component's object and answers the matching component of the copy.
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    if (!component) return nullptr;
    const GameObject* src = component->gameObject();
    size_t index = 0;
    for (; index < src->components().size(); ++index)
        if (src->components()[index].get() == component) break;
    GameObject* copy = World::Instantiate(src, parent, false);
    return copy ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}

// Destroys at the end of the frame (after `delay` seconds of game time when given).
inline void Destroy(Object* target, float delay = 0.0f) { World::Destroy(target, delay); }
template <class T>
void Destroy(const Ref<T>& target, float delay = 0.0f) {
    World::Destroy(target.get(), delay);
}
inline void DestroyImmediate(Object* target) { World::DestroyImmediate(target); }
inline void DontDestroyOnLoad(GameObject* go) { World::DontDestroyOnLoad(go); }

// First component of that type on an active object of the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const ComponentIndex::Entry& e : ComponentIndex::Of<T>()) {
        const GameObject* go = e.component->gameObject();
        if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
        return static_cast<T*>(e.typed);
    }
    return nullptr;
}

// Every component of that type on active objects of the loaded scenes, in creation order, into
// `out` (cleared first). Per-frame callers keep `out` so a frame allocates nothing.
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    out.clear();
    for (const ComponentIndex::Entry& e : ComponentIndex::Of<T>()) {
        const GameObject* go = e.component->gameObject();
        if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
        out.push_back(static_cast<T*>(e.typed));
    }
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

}  // namespace engine
