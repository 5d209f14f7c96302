/*
 * Runs the 2D queries by collecting the eligible colliders and asking them for their own shape
 * tests. Candidates filters by state, trigger setting and layer, and CandidateList wraps it for a
 * range loop with a reused vector. The single overlap queries stop at the first match, while both
 * ray queries go through RaycastAll, which tests the whole list and sorts the hits.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/Borrowed.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Physics2D::Candidates(int layerMask, std::vector<Collider2D*>& out) {
    FindObjectsOfType(out);
    std::erase_if(out, [layerMask](const Collider2D* c) {
        if (!c->isActiveAndEnabled()) return true;
        if (!queriesHitTriggers && c->isTrigger) return true;
        int layer = c->gameObject()->layer;
        // The range check comes before the shift, which is undefined for counts outside 0 to 31.
        // Layer 3 passes when the mask contains the bit of value 8.
        return layer < 0 || layer > 31 || !(layerMask & (1 << layer));
    });
}

namespace {
// The candidates of one query, in a vector kept from query to query.
class CandidateList {
public:
    explicit CandidateList(int layerMask) : list_(Spare()) { Physics2D::Candidates(layerMask, *list_); }
    auto begin() { return list_->begin(); }
    auto end() { return list_->end(); }

private:
    static std::vector<Collider2D*>& Spare() {
        static std::vector<Collider2D*> spare;
        return spare;
    }
    Borrowed<Collider2D*> list_;
};
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // The temporary list lives until the loop is left, by an early return too, so the vector stays
    // borrowed for that long.
    for (Collider2D* c : CandidateList(layerMask))
        if (c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapPointAll(point, out, layerMask);
    return out;
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out, int layerMask) {
    out.clear();
    for (Collider2D* c : CandidateList(layerMask))
        if (c->OverlapPoint(point)) out.push_back(c);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    for (Collider2D* c : CandidateList(layerMask))
        if (c->OverlapCircle(center, radius)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : CandidateList(layerMask))
        if (c->OverlapCircle(center, radius)) out.push_back(c);
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    float len = direction.magnitude();
    if (len <= 0 || distance < 0) return out;
    // The shapes' Raycast needs a unit direction; this also makes distance count in world units,
    // so direction (0, 2) with distance 5 reaches 5 units, not 10.
    Vector2 dir = direction / len;
    for (Collider2D* c : CandidateList(layerMask)) {
        RaycastHit2D hit;
        if (!c->Raycast(origin, dir, distance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.point = origin + dir * hit.distance;
        out.push_back(hit);
    }
    // Stable, so hits at equal distance, such as several shapes around the ray's start at 0, keep
    // the candidates' order, and Raycast picks the earliest of them.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
