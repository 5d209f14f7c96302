/*
 * Converts between world positions, screen pixels and a rectangle's local space, and tests whether
 * a screen point hits a rectangle. The local conversion builds on the world one, while the hit
 * test projects the four world corners to the screen and compares them with the point there. With
 * a null camera, world x and y are taken as pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    if (!rect) return false;
    // Orthographic views only: the screen point maps straight onto the rectangle's plane.
    float z = rect->position().z;
    world = camera ? Vector3(camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy()) : Vector3(screen);
    world.z = z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect->InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::QuadContains(const Vector2 c[4], Vector2 p) {
    // The point is inside when it lies on the same side of all four edges.
    bool anyPos = false, anyNeg = false;
    // Either winding is accepted, since only mixed signs mean outside. For the square (0, 0), (0,
    // 1), (1, 1), (1, 0), the point (2, 0.5) gives -2 on the first edge and +1 on the third, so it
    // is outside.
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 1e-4f) anyPos = true;
        if (cross < -1e-4f) anyNeg = true;
    }
    return !(anyPos && anyNeg);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera) {
    if (!rect) return false;
    Vector3 w[4];
    rect->GetWorldCorners(w);
    Vector2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = WorldToScreenPoint(camera, w[i]);
    // A rectangle of no area contains nothing.
    float area = (s[2].x - s[0].x) * (s[1].y - s[3].y) - (s[2].y - s[0].y) * (s[1].x - s[3].x);
    // With all corners on one point, each edge product would be zero and QuadContains would answer
    // true.
    if (area == 0.0f) return false;
    return QuadContains(s, screen);
}

}  // namespace engine
