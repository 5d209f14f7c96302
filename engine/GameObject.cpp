/*
 * Implements the parts of objects and components that are not templates: attaching, swapping the
 * transform, activity switches, named operations, lookups and type names. An object owns its
 * components, with the transform in slot 0, and each component points back to both. Changes are
 * made here first and then reported to World, which also supplies the object list that the lookups
 * scan.
 */
#include "engine/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) { return World::NewObject(name, parent); }

GameObject::~GameObject() = default;

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointers are set before World hears of the component. Slot 0 must already be
    // filled, because transform() reads the front of the list.
    raw->gameObject_ = this;
    raw->transform_ = transform();
    components_.push_back(std::move(c));
    World::OnAttached(raw);
    return raw;
}

// Puts a transform of another type in slot 0 while keeping pose, parent, children and place among
// the siblings. The old transform is deleted, so raw pointers to it must not be used afterwards.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform();
    Transform* fresh = t.get();
    fresh->gameObject_ = this;
    fresh->Store(fresh->localPosition_, old->localPosition_);
    fresh->StoreEuler(old->localEuler_);
    fresh->Store(fresh->localScale_, old->localScale_);
    // The old local pose is the new transform's pose relative to its parent.
    fresh->OnParentChanging();
    fresh->parent_ = old->parent_;
    fresh->children_ = std::move(old->children_);
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    if (fresh->parent_) {
        // The entry is replaced in place, which keeps the sibling order.
        for (auto& sibling : fresh->parent_->children_)
            if (sibling == old) sibling = fresh;
    }
    fresh->LinkChanged();
    fresh->OnParentChanged(false);
    old->parent_ = nullptr;
    // World must let go of the old transform before the assignment below deletes it.
    World::Unregister(old);
    components_.front() = std::move(t);  // deletes the old transform
    for (const auto& c : components_) c->transform_ = fresh;
    World::OnAttached(fresh);
    return fresh;
}

void GameObject::SetActive(bool value) {
    // Setting the same value again reports nothing to World.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::OnActiveChanged(this);
}

// Neither the object's activity nor a component's enabled flag is tested here, so inactive ones
// are called too.
bool GameObject::SendMessage(std::string_view operation, const Value& arg) {
    bool any = false;
    // Collect first: an operation may add or remove components.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    // A component destroyed by an earlier call gives null and is skipped. The call stands left of
    // ||, so it runs even when any is already true.
    for (auto& ref : targets)
        if (Component* c = ref.get()) any = InvokeOperation(*c, operation, arg) || any;
    return any;
}

bool GameObject::BroadcastMessage(std::string_view operation, const Value& arg) {
    bool any = SendMessage(operation, arg);
    std::vector<Ref<GameObject>> kids;
    for (Transform* child : transform()->children()) kids.emplace_back(child->gameObject());
    // Activity is tested just before each child's turn, so a child that an earlier call switched
    // off is passed over with its whole subtree.
    for (auto& k : kids)
        if (GameObject* g = k.get(); g && g->activeInHierarchy()) any = g->BroadcastMessage(operation, arg) || any;
    return any;
}

GameObject* GameObject::Find(std::string_view name) {
    // A linear scan in World's order; with several matches the first one wins. Empty entries and
    // templates are skipped.
    for (GameObject* go : World::Objects())
        if (go && !go->isTemplate() && go->activeInHierarchy() && go->name == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::Objects())
        if (go && !go->isTemplate() && go->activeInHierarchy() && go->tag == tag) return go;
    return nullptr;
}

Component::~Component() = default;

const std::string& Component::name() const {
    // The method returns a reference, so an unattached component needs a string that outlives the
    // call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_) gameObject_->transform()->MarkStructureChanged();
    World::OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->isTemplate();
}

Coroutine Component::StartCoroutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
void Component::StopCoroutine(const Coroutine& c) { Routines::Stop(c); }
void Component::StopAllCoroutines() { Routines::StopAll(this); }

std::string Component::TypeName() const { return DemangledTypeName(typeid(*this)); }

std::string DemangledTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates the buffer with malloc, so it is released with free, which accepts
    // null as well.
    std::free(demangled);
    // Keeps what follows the last "::": in "engine::Transform" it is found at 6, and the text from
    // 8 on is "Transform".
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
