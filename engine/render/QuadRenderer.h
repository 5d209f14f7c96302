#pragma once
// Draws a flat quad of one colour lying in its object's local x-z plane (a platform or a strip of
// road), centred on the object, `size` wide in x and long in z. Its colour is `color` times the
// material's `colorProperty` ("_Color" unless a road tint such as "_TintColor" is named), so a
// theme that tweens a shared material recolours every quad that uses it. Quads sort with the
// other renderers (farther z first), and are drawn only when every corner is in front of the
// camera's near plane.

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class QuadRenderer : public ComponentOf<QuadRenderer, Renderer> {
public:
    Vector2 size{1, 1};
    Color color = Color::white();
    std::string colorProperty = "_Color";

    Color drawColor() const;
    // The corners in world space, in the drawing order of a quad command: near left, far left,
    // far right, near right.
    void WorldCorners(Vector3 (&out)[4]) const;
    Bounds bounds() const override;
};

}  // namespace engine
