#pragma once
// The shapes a picture is drawn as, in the unit square of its rectangle (s along the bottom edge,
// t up the left edge, both 0..1): the whole square, nine slices, or the part a fill amount leaves.
// Backends map them onto the screen quad and the texture rectangle.

#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct FillVertex {
    Vector2 position;  // unit square of the rectangle
    Vector2 uv;        // unit square of the texture rectangle
};

// Triangles (three vertices each) covering what the command shows.
std::vector<FillVertex> BuildFillTriangles(const DrawCommand& cmd);

}  // namespace engine
