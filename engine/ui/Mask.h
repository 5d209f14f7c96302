#pragma once
// Clipping of a subtree of the interface to a rectangle. RectMask2D clips its children to its own
// rectangle; Mask does the same (the clip follows the rectangle, not the picture's shape) and can
// hide its own graphic. Pointer hits outside the clip do not reach the clipped widgets.

#include "engine/Component.h"

namespace engine {

class RectMask2D : public ComponentOf<RectMask2D> {};

class Mask : public ComponentOf<Mask> {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
