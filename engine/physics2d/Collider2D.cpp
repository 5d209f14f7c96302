/*
 * Answers point, circle and ray queries for boxes and circles in world space. The box has two
 * routes: a point is brought into local space and compared with the half size, while circle and
 * ray tests also work on the four world corners, edge by edge. The circle first reduces itself to
 * a world centre and radius. Nothing is cached, so a query follows the transform as it is at that
 * moment.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

// ------------------------------------------------------------------ box

void BoxCollider2D::WorldCorners(Vector2 out[4]) const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector2 h = size * 0.5f;
    Vector2 local[4] = {offset + Vector2(-h.x, -h.y), offset + Vector2(-h.x, h.y), offset + Vector2(h.x, h.y),
                        offset + Vector2(h.x, -h.y)};
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(Vector3(local[i])).xy();
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    Vector3 p = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    Vector2 h = size * 0.5f;
    return std::fabs(p.x - offset.x) <= std::fabs(h.x) && std::fabs(p.y - offset.y) <= std::fabs(h.y);
}

bool BoxCollider2D::OverlapCircle(Vector2 center, float r) const {
    // Needed for a circle wholly inside the box, which may reach none of the edges.
    if (OverlapPoint(center)) return true;
    // Distance from the centre to the nearest edge of the turned box.
    Vector2 c[4];
    WorldCorners(c);
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        Vector2 ab = b - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        // t is the nearest point's place along the edge, clamped to its ends; an edge of zero
        // length falls back to its first corner, which avoids dividing by zero.
        float t = len2 > 0 ? Mathf::Clamp01(((center.x - a.x) * ab.x + (center.y - a.y) * ab.y) / len2) : 0.0f;
        if (Vector2::Distance(a + ab * t, center) <= r) return true;
    }
    return false;
}

bool BoxCollider2D::Raycast(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const {
    if (OverlapPoint(origin)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    // Edge by edge: the nearest crossing of the ray with the box's outline.
    Vector2 c[4];
    WorldCorners(c);
    bool hit = false;
    float best = maxDistance;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], e = c[(i + 1) % 4] - a;
        float denom = dir.x * e.y - dir.y * e.x;
        if (std::fabs(denom) < 1e-9f) continue;
        Vector2 ao = a - origin;
        float t = (ao.x * e.y - ao.y * e.x) / denom;
        float u = (ao.x * dir.y - ao.y * dir.x) / denom;
        // t is the distance along dir, u the place along the edge. For a unit box at the origin
        // and a ray from (-2, 0) along (1, 0), the left edge gives t = 1.5 and u = 0.5; the right
        // edge's 2.5 is then beyond best.
        if (t >= 0 && t <= best && u >= 0 && u <= 1) {
            best = t;
            hit = true;
            Vector2 n{e.y, -e.x};
            float len = n.magnitude();
            normal = len > 0 ? n / len : Vector2();
            // The corner order reverses in a mirrored box, so the sign is chosen against the ray
            // instead of by winding.
            if (normal.x * dir.x + normal.y * dir.y > 0) normal = -normal;
        }
    }
    if (hit) distance = best;
    return hit;
}

Bounds BoxCollider2D::bounds() const {
    Vector2 c[4];
    WorldCorners(c);
    float z = transform()->position().z;
    Bounds b(Vector3(c[0].x, c[0].y, z), {});
    for (int i = 1; i < 4; ++i) b.Encapsulate({c[i].x, c[i].y, z});
    return b;
}

// ------------------------------------------------------------------ circle

Vector2 CircleCollider2D::worldCenter() const { return transform()->TransformPoint(Vector3(offset)).xy(); }

float CircleCollider2D::worldRadius() const {
    Vector3 s = transform()->lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const { return Vector2::Distance(world, worldCenter()) <= worldRadius(); }

bool CircleCollider2D::OverlapCircle(Vector2 center, float r) const {
    return Vector2::Distance(center, worldCenter()) <= worldRadius() + r;
}

bool CircleCollider2D::Raycast(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const {
    Vector2 c = worldCenter();
    float r = worldRadius();
    Vector2 oc = origin - c;
    if (oc.magnitude() <= r) {
        distance = 0;
        normal = -dir;
        return true;
    }
    float b = oc.x * dir.x + oc.y * dir.y;
    float cc = oc.x * oc.x + oc.y * oc.y - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    // The smaller root is the entry point. Radius 1 at the origin, ray from (-3, 0) along (1, 0):
    // b = -3, cc = 8, disc = 1, so t = 2. A circle behind the ray gives a negative t.
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    Vector2 p = origin + dir * t;
    normal = r > 0 ? (p - c) / r : Vector2();
    return true;
}

Bounds CircleCollider2D::bounds() const {
    Vector2 c = worldCenter();
    float r = worldRadius();
    return Bounds({c.x, c.y, transform()->position().z}, {2 * r, 2 * r, 0});
}

}  // namespace engine
