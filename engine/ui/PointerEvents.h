#pragma once
// Pointer events of the interface and of 2D colliders. A component receives them by also
// deriving from the handler interfaces it wants:
//
//   class Tile : public engine::ComponentOf<Tile>, public engine::IPointerClickHandler {
//       void OnPointerClick(engine::PointerEventData& e) override;
//   };
//
// Each touch (the mouse is pointer 0) is a pointer. Down, up and click go to the first object
// from the hit one up its parents that handles them; a click needs the release over the object
// that took the press. Dragging starts once the pointer moved dragThreshold pixels. Objects hit
// through a 2D collider also hear the mouse hooks of IMouseHandler.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Camera;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, y up
    Vector2 delta;
    Vector2 pressPosition;
    Vector3 worldPosition;  // of the current hit, in its canvas's or the camera's world
    Ref<GameObject> pointerCurrentRaycast;  // object under the pointer now
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // took the press (and will get the click)
    Ref<GameObject> rawPointerPress;  // was hit by the press, handler or not
    Ref<GameObject> pointerDrag;
    Ref<Camera> pressEventCamera;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a widget may ask for drags from the first movement
    bool used = false;
    int clickCount = 0;
    float clickTime = 0;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Hooks for objects pressed through their 2D collider: down on the press, drag while held, up on
// the release wherever it happens, up-as-button when released over the same collider.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
