#pragma once
// The root of an interface: every Graphic below it draws as part of it.
//
// A screen-space overlay canvas covers the screen and draws over the world, its units being
// screen pixels divided by scaleFactor. A screen-space camera canvas covers what its camera
// shows and sorts with the world's renderers by sorting layer and order. A world-space canvas
// is placed like any object and drawn by the main camera. Overlay canvases draw in increasing
// sortingOrder; a nested canvas with overrideSorting draws apart from its parent, in its own order.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public ComponentOf<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    bool overrideSorting = false;
    // Canvas units per screen pixel are 1 / scaleFactor; a CanvasScaler sets it.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    // The camera that projects this canvas to the screen: none for overlay canvases (their world
    // space is screen pixels), the world camera in camera mode, the main camera in world space.
    Camera* eventCamera() const;
    // The screen pixels the canvas covers (the whole screen for a screen-space root).
    Rect pixelRect() const;
    // Screen pixels of a point of this canvas's world space.
    Vector2 WorldToScreen(Vector3 world) const;

    void Awake() override;
    void OnEnable() override;

    // Fits the root rectangle to the screen and its camera; the frame does it before input and
    // before drawing, tests and content may force it after a change.
    void UpdateRoot();
    static void ForceUpdateCanvases();
    // Active root canvases in drawing order: camera and world canvases first, then overlay ones
    // by sorting order (creation order among equals).
    static std::vector<Canvas*> RootCanvases();
};

// The event camera of the canvas an object draws in (null for overlay canvases or no canvas).
class GameObject;
Camera* EventCameraFor(const GameObject* go);

}  // namespace engine
