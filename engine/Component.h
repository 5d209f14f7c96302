#pragma once
// A component attached to a scene object. Game code derives from ComponentOf<T> and overrides the
// hooks it needs; the engine calls them in a fixed order (see World).

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/ComponentType.h"
#include "engine/ObjectArena.h"
#include "engine/Object.h"
#include "engine/Operations.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // Copies carry the authored state only; identity and life-cycle flags start afresh.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Components live beside their object's other blocks (see ObjectArena).
    static void* operator new(std::size_t size) { return ObjectArena::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectArena::Free(block, size); }

    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the object so that the per-frame passes over every note's renderers and checks
    // reach the pose without a stop at the object's list of components.
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Hooks, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines run on this component and stop with its object.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    virtual std::unique_ptr<Component> Clone() const = 0;
    // The frame phases whose hook this type overrides, so the world visits only those components in
    // each phase. A type that does not say counts as overriding them all.
    enum PhaseHook : unsigned { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllPhaseHooks = 7 };
    virtual unsigned PhaseHooks() const { return kAllPhaseHooks; }
    // Named operations this type offers to content; none by default.
    virtual const OperationTable* Operations() const { return nullptr; }
    // The type's name without namespaces, as logs and generated object names show it.
    std::string TypeName() const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // The number of this component's concrete type (see ComponentType).
    int typeId() const {
        if (typeId_ < 0) typeId_ = ComponentType::IdOf(typeid(*this));
        return typeId_;
    }

private:
    friend class GameObject;
    friend class World;
    // What the per-frame passes read of every component (its object, pose, flags and type) comes
    // first, so that it shares a cache line with the object's table pointer.
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, set with gameObject_
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroyPending_ = false;
    bool isTemplate_ = false;
    mutable int typeId_ = -1;
    int dispatchIndex_ = -1;
    int phaseSlot_[3] = {-1, -1, -1};  // its places in the world's per-phase lists
    int startSlot_ = -1;               // its place in the world's list of components not yet started
};

namespace detail {
// The first ask of a pair: the cast itself, kept in the row.
template <class T>
[[gnu::noinline]] T* AskComponentCast(Component* c, ComponentType::Row& row, size_t id) {
    // Room for every type numbered so far (components are numbered as they are attached) and some
    // to come, so a first pair asked later in play finds the row's room already there.
    if (id >= row.size()) row.resize(std::max(id + 1, ComponentType::Count() + ComponentType::kRowSlack));
    T* t = dynamic_cast<T*>(c);
    row[id].state = t ? ComponentType::Answer::Yes : ComponentType::Answer::No;
    if (t) row[id].offset = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
    return t;
}
}  // namespace detail

template <class T>
[[gnu::always_inline]] inline T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        static ComponentType::Row& row = ComponentType::NewRow();
        const auto id = static_cast<size_t>(c->typeId());
        if (id < row.size()) {
            const ComponentType::Answer& a = row[id];
            if (a.state == ComponentType::Answer::Yes) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + a.offset);
            if (a.state == ComponentType::Answer::No) return nullptr;
        }
        return detail::AskComponentCast<T>(c, row, id);
    }
}

namespace detail {
// Whether T, or a class between it and Component, declares the hook. A hook that cannot be named
// from here (not public, or overloaded) counts as declared, which only costs a visit.
template <class Hook>
constexpr bool KeptFromComponent = std::is_same_v<Hook, void (Component::*)()>;

template <class T>
constexpr unsigned PhaseHooksOf() {
    unsigned hooks = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!KeptFromComponent<decltype(&T::FixedUpdate)>) hooks |= Component::kFixedUpdateHook;
    } else {
        hooks |= Component::kFixedUpdateHook;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!KeptFromComponent<decltype(&T::Update)>) hooks |= Component::kUpdateHook;
    } else {
        hooks |= Component::kUpdateHook;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!KeptFromComponent<decltype(&T::LateUpdate)>) hooks |= Component::kLateUpdateHook;
    } else {
        hooks |= Component::kLateUpdateHook;
    }
    return hooks;
}
}  // namespace detail

// CRTP base that gives a component type its Clone. Chain deeper hierarchies with the second
// argument: class Boss : public ComponentOf<Boss, Enemy>.
template <class T, class Base = Component>
class ComponentOf : public Base {
public:
    using Super = Base;
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    unsigned PhaseHooks() const override { return detail::PhaseHooksOf<T>(); }
};

// A type's name without namespaces ("ToastManager"), for generated object names and logs.
std::string DemangledTypeName(const std::type_info& type);
template <class T>
std::string TypeNameOf() {
    return DemangledTypeName(typeid(T));
}

}  // namespace engine
