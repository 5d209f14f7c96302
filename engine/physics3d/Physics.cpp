/*
 * Offers sphere and ray queries over 3D colliders, and a fixed step that integrates the bodies and
 * reports new trigger contacts in 3D and 2D. Queries and contact search share the Candidates
 * filter. FindContacts compares the pairs touching now with those of the last step, kept in one
 * tracker per dimension, and tells both objects when a pair first appears. Module hooks Simulate
 * into the engine's loop and resets the trackers at start and end.
 */
#include "engine/physics3d/Physics.h"

#include <algorithm>

#include "engine/Borrowed.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/TriggerListener.h"

namespace engine {
namespace {

bool OnLayer(const GameObject* go, int layerMask) {
    return go->layer >= 0 && go->layer <= 31 && (layerMask & (1 << go->layer));
}

template <class C>
void Candidates(int layerMask, bool withTriggers, std::vector<C*>& out) {
    FindObjectsOfType(out);
    std::erase_if(out, [&](const C* c) {
        return !c->isActiveAndEnabled() || (!withTriggers && c->isTrigger) || !OnLayer(c->gameObject(), layerMask);
    });
}

// Contacts are pairs of collider instance ids, smaller first, sorted; the step keeps the last
// step's list and builds this step's in a second vector, so steady play allocates nothing.
using Contact = std::pair<int, int>;

template <class C>
struct ContactTracker {
    std::vector<Contact> previous, current;
    std::vector<C*> colliders;
    std::vector<std::pair<Ref<C>, Ref<C>>> began;
};

ContactTracker<Collider>& Tracker3D() {
    static ContactTracker<Collider> t;
    return t;
}
ContactTracker<Collider2D>& Tracker2D() {
    static ContactTracker<Collider2D> t;
    return t;
}

// Whichever is the sphere is tested against the other through its OverlapSphere. Two boxes give
// false, so a pair of them raises no event.
bool Touching(const Collider& a, const Collider& b) {
    if (auto* s = dynamic_cast<const SphereCollider*>(&a)) return b.OverlapSphere(s->worldCenter(), s->worldRadius());
    if (auto* s = dynamic_cast<const SphereCollider*>(&b)) return a.OverlapSphere(s->worldCenter(), s->worldRadius());
    return false;
}

bool Touching(const Collider2D& a, const Collider2D& b) {
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&a))
        return b.OverlapCircle(c->worldCenter(), c->worldRadius());
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&b))
        return a.OverlapCircle(c->worldCenter(), c->worldRadius());
    return false;
}

void Tell(const Component& self, const Collider& other) {
    for (const auto& c : self.gameObject()->components())
        if (auto* l = dynamic_cast<TriggerListener*>(c.get()); l && c->isActiveAndEnabled()) l->OnTriggerEnter(other);
}
void Tell(const Component& self, const Collider2D& other) {
    for (const auto& c : self.gameObject()->components())
        if (auto* l = dynamic_cast<TriggerListener*>(c.get()); l && c->isActiveAndEnabled()) l->OnTriggerEnter2D(other);
}

template <class C>
void FindContacts(ContactTracker<C>& t) {
    // Triggers are included whatever queriesHitTriggers says, as that setting is for the queries.
    // Disabled colliders drop out here, so one that is enabled again while still touching is
    // reported anew, provided a step ran in between.
    Candidates(Physics::kAllLayers, true, t.colliders);
    t.current.clear();
    t.began.clear();
    // Only pairs with a trigger can touch, so the cost is triggers x colliders: a scene full of
    // pointer colliders and no trigger pays one pass over them.
    const size_t n = t.colliders.size();
    for (size_t i = 0; i < n; ++i) {
        C* a = t.colliders[i];
        if (!a->isTrigger) continue;
        for (size_t j = 0; j < n; ++j) {
            C* b = t.colliders[j];
            // With triggers at 0 and 1, row 0 tests the pair and row 1 skips it. A plain collider
            // at j < i must still be tested, since it has no row of its own.
            if (j == i || (b->isTrigger && j < i)) continue;  // a pair of triggers is met once
            if (a->gameObject() == b->gameObject() || !Touching(*a, *b)) continue;
            // Ids 12 and 7 become (7, 12) whichever way round they are met, and so match last
            // step's entry. The type is spelled out to copy the values: auto would keep the
            // references std::minmax returns.
            Contact key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
            t.current.push_back(key);
            if (!std::binary_search(t.previous.begin(), t.previous.end(), key)) t.began.emplace_back(a, b);
        }
    }
    // The binary_search above relies on this order in the next step.
    std::sort(t.current.begin(), t.current.end());
    std::swap(t.previous, t.current);
    // A listener may destroy either object; the references then read as gone.
    for (auto& [a, b] : t.began) {
        // Both sides hear of it, trigger or not; the second line checks again because the first
        // call may have destroyed something.
        if (C* ca = a.get(); ca && b.get()) Tell(*ca, *b.get());
        if (C* cb = b.get(); cb && a.get()) Tell(*cb, *a.get());
    }
}

}  // namespace

void Physics::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, int layerMask) {
    Candidates(layerMask, queriesHitTriggers, out);
    std::erase_if(out, [&](const Collider* c) { return !c->OverlapSphere(center, radius); });
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, layerMask);
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask) {
    static std::vector<Collider*> spare;
    Borrowed<Collider*> found(spare);
    OverlapSphere(center, radius, *found, layerMask);
    return !found->empty();
}

bool Physics::Raycast(Ray ray, RaycastHit& hit, float maxDistance, int layerMask) {
    static std::vector<Collider*> spare;
    Borrowed<Collider*> found(spare);
    Candidates(layerMask, queriesHitTriggers, *found);
    float length = ray.direction.magnitude();
    if (length <= 0.0f) return false;
    ray.direction = ray.direction / length;
    hit = {};
    RaycastHit probe;
    for (const Collider* c : *found)
        if (c->Raycast(ray, maxDistance, probe) && (!hit || probe.distance < hit.distance)) hit = probe;
    return static_cast<bool>(hit);
}

void Physics::Simulate(float dt) {
    static std::vector<Rigidbody*> spare;
    {
        // Bodies are integrated before the contact pass, so contacts are judged at this step's
        // positions. The block hands the vector back before listeners run.
        Borrowed<Rigidbody*> bodies(spare);
        FindObjectsOfType(*bodies);
        for (Rigidbody* b : *bodies)
            if (b->isActiveAndEnabled()) b->Integrate(dt);
    }
    FindContacts(Tracker3D());
    FindContacts(Tracker2D());
}

void Physics::Reset() {
    // Only previous carries meaning from step to step; FindContacts refills the other lists. With
    // it empty, pairs already touching are reported as new in the next step.
    Tracker3D().previous.clear();
    Tracker2D().previous.clear();
}

EngineModule Physics::Module() {
    EngineModule m;
    m.name = "physics";
    m.init = [](const EngineConfig&) {
        Reset();
        Engine::AddHook(Phase::AfterFixedStep, [] { Simulate(Time::fixedDeltaTime); });
    };
    m.shutdown = [] { Reset(); };
    return m;
}

}  // namespace engine
