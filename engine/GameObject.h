#pragma once
// A scene object: a name, a tag, an active flag, a Transform and the components it owns.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/Value.h"

namespace engine {

class GameObject final : public Object {
public:
    // Creates an object in the active scene (or as a template inside a TemplateScope), optionally
    // under a parent. The engine owns it; hold it through Ref<GameObject> across frames.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    // Objects live beside their components (see ObjectArena).
    static void* operator new(std::size_t size) { return ObjectArena::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectArena::Free(block, size); }

    // What every frame reads of each object (its layer, activity and scene) comes before its name
    // and tag, so that it shares a cache line with the object's start.
    int layer = 0;

private:
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    int sceneId_ = -1;
    int worldIndex_ = -1;

public:
    std::string name;
    std::string tag = "Untagged";

    Transform* transform() const { return static_cast<Transform*>(components_.front().get()); }
    template <class T = Transform>
    T* transformAs() const {
        return ComponentCast<T>(transform());
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    bool isTemplate() const { return sceneId_ == 0; }
    int sceneId() const { return sceneId_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into `out` (cleared first), for per-frame callers that keep the vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component that offers it. Answers whether any did.
    bool SendMessage(std::string_view operation, const Value& arg = {});
    bool BroadcastMessage(std::string_view operation, const Value& arg = {});

    // First active object of that name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string n) : name(std::move(n)) {}
    Component* Attach(std::unique_ptr<Component> c);
    Transform* ReplaceTransform(std::unique_ptr<Transform> t);

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform()->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform()->children()) {
        auto sub = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
