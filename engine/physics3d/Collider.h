#pragma once
// 3D colliders: a sphere or a box in the object's local space, moved, turned and scaled with it,
// that the sphere and ray queries of Physics and the trigger contacts test against. Boxes are
// oriented; a sphere grows with the largest axis of its object's scale.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct RaycastHit {
    const class Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Collider : public Component {
public:
    Vector3 center;
    bool isTrigger = false;

    virtual bool OverlapSphere(Vector3 worldCenter, float radius) const = 0;
    // The first crossing of the surface along the ray (unit direction) within maxDistance; a ray
    // that starts inside hits at distance 0 with its own reversed direction as the normal.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;
    bool OverlapSphere(Vector3 worldCenter, float radius) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 size{1, 1, 1};

    Vector3 worldCenter() const;
    Vector3 worldHalfExtents() const;
    // A world point in the box's own frame: centred on it, along its turned axes, not scaled.
    Vector3 ToBoxFrame(Vector3 world) const;
    bool OverlapSphere(Vector3 worldCenter, float radius) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
