#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

std::vector<Collider2D*> Physics2D::Candidates(int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : FindObjectsOfType<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!queriesHitTriggers && c->isTrigger) continue;
        int layer = c->gameObject()->layer;
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* c : Candidates(layerMask))
        if (c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask))
        if (c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    for (Collider2D* c : Candidates(layerMask))
        if (c->OverlapCircle(center, radius)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask))
        if (c->OverlapCircle(center, radius)) out.push_back(c);
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    float len = direction.magnitude();
    if (len <= 0 || distance < 0) return out;
    Vector2 dir = direction / len;
    for (Collider2D* c : Candidates(layerMask)) {
        RaycastHit2D hit;
        if (!c->Raycast(origin, dir, distance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.point = origin + dir * hit.distance;
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
