#pragma once
// Queries and the fixed step over the enabled 3D colliders and bodies of active objects. Layer
// masks have one bit per GameObject::layer; triggers take part in queries unless
// queriesHitTriggers is off. The step moves the bodies that are not kinematic, then reports the
// trigger contacts that began (3D and 2D) to the TriggerListener components of both objects.
// Trigger contacts are found between spheres and spheres or boxes (circles and circles or boxes in
// 2D); two boxes never touch.

#include <limits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/physics3d/Collider.h"

namespace engine {

struct EngineModule;

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static inline bool queriesHitTriggers = true;
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    // The colliders touching the sphere, in creation order, into `out` (cleared first).
    static void OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, int layerMask = kAllLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = kAllLayers);
    // The nearest hit along the ray (its direction need not be of unit length).
    static bool Raycast(Ray ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kAllLayers);

    // One fixed step: bodies, then trigger contacts.
    static void Simulate(float dt);
    // Forgets the contacts of the last step (a new scene or engine).
    static void Reset();
    static EngineModule Module();
};

}  // namespace engine
