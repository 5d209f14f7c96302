#pragma once
// A camera looking along its own forward (+z when unturned). An orthographic camera shows a box of
// height 2 x orthographicSize world units, as wide as the aspect asks, centred on its position; a
// perspective one shows the pyramid of its vertical fieldOfView. Screen points are pixels from the
// bottom left; viewport points run from 0 to 1; the z of a screen or viewport point is the
// distance in front of the camera, along its forward.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, in degrees; perspective cameras only
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0.0f;       // cameras draw in increasing depth
    int cullingMask = ~0;     // layers it draws (bit per GameObject::layer)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The screen's aspect (width / height) unless one was set.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the camera through a screen point: from the camera's position for a perspective
    // camera, from the near plane along the forward for an orthographic one; unit direction.
    Ray ScreenPointToRay(Vector3 screen) const;
    // World units per screen pixel (orthographic cameras).
    float unitsPerPixel() const;

    // The camera tagged "MainCamera" that is enabled on an active object; failing that, the first
    // enabled camera; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();
    // The same into `out` (cleared first), for the frame's drawing, which keeps the vector.
    static void GetAllCameras(std::vector<Camera*>& out);

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
