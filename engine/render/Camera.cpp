/*
 * Converts points between world, viewport and screen space, and finds the cameras that are in use.
 * The two viewport-world functions do the projection; the screen versions wrap them and only scale
 * by the pixel size. Both directions take the height of the view at the point's depth, then its
 * width from the aspect, so one undoes the other wherever the view has a size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Borrowed.h"
#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/StableSort.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

namespace engine {

float Camera::aspect() const { return aspect_ > 0.0f ? aspect_ : Screen::aspect(); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

// An orthographicSize of 5 on 1000 pixels gives 0.01 units per pixel; a height of 0 counts as 1 to
// keep the division defined.
float Camera::unitsPerPixel() const { return 2.0f * orthographicSize / float(std::max(1, pixelHeight())); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    // A perspective view grows with depth: a fieldOfView of 60 at z 10 is 2 * 10 * tan(30
    // degrees), about 11.55 units high.
    float h = orthographic ? 2.0f * orthographicSize : 2.0f * v.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float w = h * aspect();
    Vector3 local{(v.x - 0.5f) * w, (v.y - 0.5f) * h, v.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Every 2D scene's camera is unturned: its offset is already local, and skipping the turn
    // keeps the per-sprite projection of a dense frame as cheap as before cameras could turn.
    const Quaternion turn = t->parent() ? t->rotation() : t->localRotation();
    const Vector3 offset = world - t->position();
    Vector3 local = turn == Quaternion::identity() ? offset : turn.Inverse() * offset;
    float h = orthographic ? 2.0f * orthographicSize : 2.0f * local.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float w = h * aspect();
    // At the depth of a perspective camera itself the view has no size, so the point falls on the
    // centre, 0.5, instead of dividing by zero.
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safe(local.x, w) + 0.5f, safe(local.y, h) + 0.5f, local.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 v = ScreenToViewportPoint(screen);
    if (orthographic) {
        // Orthographic rays are parallel: the screen point shifts the origin, never the direction,
        // and its own z is replaced.
        v.z = nearClipPlane;
        return {ViewportToWorldPoint(v), transform()->rotation() * Vector3::forward()};
    }
    // Any positive depth gives the same direction; at 0 the point would coincide with the origin
    // and leave nothing to normalize.
    v.z = 1.0f;
    Vector3 origin = transform()->position();
    return {origin, (ViewportToWorldPoint(v) - origin).normalized()};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / float(std::max(1, pixelWidth())), s.y / float(std::max(1, pixelHeight())), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    static std::vector<Camera*> spareScratch;
    FindObjectsOfType(out);
    std::erase_if(out, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    Borrowed<Camera*> scratch(spareScratch);
    StableSort(out, *scratch, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (const ComponentIndex::Entry& e : ComponentIndex::Of<Camera>()) {
        auto* c = static_cast<Camera*>(e.typed);
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // The first enabled camera is only remembered, since a tagged one may still follow.
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
