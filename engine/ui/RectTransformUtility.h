#pragma once
// Conversions between screen pixels and interface rectangles.

#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point, in the rectangle's local space.
    // `camera` is the canvas's event camera (null for overlay canvases, whose world is the screen).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // Inside the quad (corners in order around it), edges included.
    static bool QuadContains(const Vector2 corners[4], Vector2 p);
};

}  // namespace engine
