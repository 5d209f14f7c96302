/*
 * Works out where a canvas stands among its ancestors and fits root canvases to the screen or to
 * their camera. Camera and pixel queries go through rootCanvas, so a nested canvas answers with
 * its root's render mode. Layout goes through UpdateRoot, which can be repeated freely because it
 * derives size, scale and position afresh each time.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Borrowed.h"
#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return gameObject() ? gameObject()->transformAs<RectTransform>() : nullptr; }

// The walk starts at the parent and skips disabled canvases, so a canvas whose canvas ancestors
// are all disabled counts as a root.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // No early exit: the last hit is the outermost enabled canvas.
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    for (const Canvas* c = this; c;) {
        if (c->overrideSorting || c->isRootCanvas()) return c;
        // Starting from the parent keeps the search from finding c itself again.
        const Transform* parent = c->transform()->parent();
        c = parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    }
    return this;
}

// Camera mode without a worldCamera gives null, and the canvas is then treated like an overlay:
// UpdateRoot lays it out in screen pixels and RootCanvases sorts it with the overlays.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Camera* cam = eventCamera()) return cam->WorldToScreenPoint(world).xy();
    return world.xy();
}

Camera* EventCameraFor(const GameObject* go) {
    Canvas* c = go ? go->GetComponentInParent<Canvas>() : nullptr;
    return c ? c->eventCamera() : nullptr;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::WorldSpace) return {0, 0, float(Screen::width()), float(Screen::height())};
    RectTransform* rt = root->rectTransform();
    if (!rt) return {};
    Vector3 w[4];
    rt->GetWorldCorners(w);
    // Opposite corners; the minimum and absolute difference keep the size positive if the
    // projection swaps them. (300, 50) and (100, 200) give x 100, y 50, width 200, height 150.
    Vector2 a = WorldToScreen(w[0]), b = WorldToScreen(w[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void Canvas::Awake() {
    // Must come before UpdateRoot, which does nothing without a RectTransform.
    if (!gameObject()->transformAs<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    UpdateRoot();
}

void Canvas::OnEnable() { UpdateRoot(); }

void Canvas::UpdateRoot() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    // An enabled scaler overwrites scaleFactor on every update, so a value set by hand lasts only
    // without one.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor = scaler->ComputeScaleFactor({float(Screen::width()), float(Screen::height())}, Screen::dpi());
    // The floor keeps the division below finite when the factor is zero or negative.
    float s = std::max(scaleFactor, 1e-4f);
    Vector2 screen{float(Screen::width()), float(Screen::height())};
    // A 1080 by 1920 screen at factor 1.5 gives 720 by 1280 units, which the local scale brings
    // back to full size.
    Vector2 size = screen / s;
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (cam) {
        // One canvas unit spans s pixels, hence s times the world size of a pixel: 1.5 at 0.01
        // units per pixel gives 0.015.
        float scale = s * cam->unitsPerPixel();
        Vector3 c = cam->transform()->position();
        rt->SetLocalScale({scale, scale, scale});
        rt->SetRotation(Quaternion::identity());
        rt->SetPosition({c.x, c.y, c.z + planeDistance});
    } else {
        rt->SetLocalScale({s, s, s});
        rt->SetRotation(Quaternion::identity());
        // The pivot is the centre, so half the screen size puts the corners at zero and at the
        // full size.
        rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    }
}

void Canvas::ForceUpdateCanvases() {
    static std::vector<Canvas*> spare;
    Borrowed<Canvas*> canvases(spare);
    canvases->reserve(ComponentIndex::Of<Canvas>().size());  // a canvas that comes on later finds room
    FindObjectsOfType(*canvases);
    for (Canvas* c : *canvases)
        if (c->enabled()) c->UpdateRoot();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Tuples compare left to right, so the overlay flag outranks layer and order: a world canvas
    // of order 100 still comes before an overlay of order 0.
    auto key = [](const Canvas* c) {
        bool overlay = c->renderMode == RenderMode::ScreenSpaceOverlay ||
                       (c->renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera);
        return std::make_tuple(overlay ? 1 : 0, SortingLayer::GetLayerValueFromID(c->sortingLayerID), c->sortingOrder);
    };
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return out;
}

}  // namespace engine
