#pragma once
// Queries over the enabled 2D colliders of active objects. Layer masks have one bit per
// GameObject::layer; triggers take part unless queriesHitTriggers is off.

#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static inline bool queriesHitTriggers = true;

    // The first collider (in creation order) containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    // The same into `out` (cleared first), for the pointer pass, which keeps the vector.
    static void OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers);
    // The nearest hit along the ray; the direction need not be of unit length.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = kAllLayers);

    // The colliders a query with that mask looks at, into `out` (cleared first).
    static void Candidates(int layerMask, std::vector<Collider2D*>& out);
};

}  // namespace engine
