/*
 * Tests spheres and oriented boxes against a sphere or a ray, in world units. The sphere works
 * from its world centre and radius. The box instead moves the query into its own frame, where its
 * faces line up with the axes, and turns the resulting normal back. Ray directions must be of unit
 * length, because the results are used as distances.
 */
#include "engine/physics3d/Collider.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::worldRadius() const {
    Vector3 s = transform()->lossyScale();
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::OverlapSphere(Vector3 c, float r) const {
    float reach = worldRadius() + r;
    return (worldCenter() - c).sqrMagnitude() <= reach * reach;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c = worldCenter();
    float r = worldRadius();
    Vector3 m = ray.origin - c;
    float cOff = m.sqrMagnitude() - r * r;
    if (cOff <= 0.0f) {
        hit = {this, ray.origin, -ray.direction, 0.0f};
        return true;
    }
    float b = Vector3::Dot(m, ray.direction);
    float disc = b * b - cOff;
    // The start is outside by now, so b <= 0 also guarantees that t below is not negative.
    if (b > 0.0f || disc < 0.0f) return false;  // pointing away, or passing beside
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    Vector3 p = ray.GetPoint(t);
    hit = {this, p, (p - c).normalized(), t};
    return true;
}

Vector3 BoxCollider::worldCenter() const { return transform()->TransformPoint(center); }

Vector3 BoxCollider::worldHalfExtents() const {
    Vector3 s = transform()->lossyScale();
    // fabs keeps the half extents from going negative in a mirrored object, as the clamps and slab
    // limits need -h <= h.
    return {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
}

Vector3 BoxCollider::ToBoxFrame(Vector3 world) const {
    // Only the turn is undone, not the scale, so lengths here are world lengths and can be
    // compared with a world radius and worldHalfExtents.
    return transform()->rotation().Inverse() * (world - worldCenter());
}

bool BoxCollider::OverlapSphere(Vector3 c, float r) const {
    Vector3 local = ToBoxFrame(c);
    Vector3 h = worldHalfExtents();
    Vector3 nearest{Mathf::Clamp(local.x, -h.x, h.x), Mathf::Clamp(local.y, -h.y, h.y),
                    Mathf::Clamp(local.z, -h.z, h.z)};
    return (local - nearest).sqrMagnitude() <= r * r;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Quaternion turn = transform()->rotation();
    Vector3 o = ToBoxFrame(ray.origin);
    Vector3 d = turn.Inverse() * ray.direction;
    Vector3 h = worldHalfExtents();
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float half[3] = {h.x, h.y, h.z};
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    float enter = 0.0f, exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would blow up, and the ray can hit only if it
        // starts between them.
        if (std::fabs(dir[axis]) < 1e-8f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return false;
            continue;
        }
        float t1 = (-half[axis] - origin[axis]) / dir[axis];
        float t2 = (half[axis] - origin[axis]) / dir[axis];
        float sign = -1.0f;  // entering through the face on the minus side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // A box of size 2 at the origin, met from x = -5 along +x, gives t1 = 4 and t2 = 6, so
        // enter is 4 and the normal -x. From inside, t1 is not above 0, enterAxis stays -1 and the
        // reversed direction is kept.
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    Vector3 normal = -ray.direction;
    if (enterAxis >= 0) {
        Vector3 local{};
        (enterAxis == 0 ? local.x : enterAxis == 1 ? local.y : local.z) = enterSign;
        normal = turn * local;
    }
    hit = {this, ray.GetPoint(enter), normal, enter};
    return true;
}

}  // namespace engine
