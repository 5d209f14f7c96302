#pragma once
// Turns touches into pointer events on the interface and on 2D colliders, once per frame right
// after input is polled (before any Update). Each touch is one pointer; what it hits is the
// frontmost interface graphic that takes raycasts, else the topmost 2D collider under it as the
// main camera sees it (by sorting layer and order of the object's renderer, then nearest z).

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

struct PointerEventData;

class EventSystem {
public:
    static inline bool enabled = true;
    // Pixels a pointer must travel before a drag begins.
    static inline float dragThreshold = 10.0f;

    // True while the pointer (or, with -1, any pointer) is over an interface raycast target.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);

    // What a screen point hits: the frontmost interface graphic, else the topmost 2D collider.
    static GameObject* Pick(Vector2 screen, bool* viaCollider = nullptr, Vector3* world = nullptr);

    // The frame step (the engine module runs it).
    static void Process();
    static void Reset();
    static void Init();
};

}  // namespace engine
