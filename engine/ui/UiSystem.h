#pragma once
// The interface pass: which graphics each canvas draws, in what order, and what a pointer hits.

#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;

// A canvas that sorts on its own (a root, or a nested one with overrideSorting) and the graphics
// it draws, back to front.
struct CanvasBatch {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    bool overlay = true;  // draws over the world
    Camera* camera = nullptr;  // projects it (null for overlay)
    int sortingLayer = 0;      // layer value
    int sortingOrder = 0;
    float depth = 0;           // world z, for sorting with renderers
    std::vector<Graphic*> graphics;
};

struct UiRaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 worldPosition;
    Camera* camera = nullptr;
};

class UiSystem {
public:
    // Every batch, in drawing order: world-sorted batches (camera and world canvases) by layer and
    // order first, then overlay batches by order.
    static std::vector<CanvasBatch> Batches();
    // The same into `out`, whose batches (and their graphics lists) are refilled in place.
    static void Batches(std::vector<CanvasBatch>& out);
    static void EmitBatch(const CanvasBatch& batch, DrawList& out);
    // Hits under a screen point, frontmost first.
    static std::vector<UiRaycastResult> RaycastAll(Vector2 screen);
    // The same into `hits` (cleared first), for the pointer pass, which keeps the vector.
    static void RaycastAll(Vector2 screen, std::vector<UiRaycastResult>& hits);
    // Moves colour fades on (the frame calls it once).
    static void AdvanceFades(float unscaledDelta, float scaledDelta);
};

}  // namespace engine
