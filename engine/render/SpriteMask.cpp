/*
 * Gives a mask its world-space box, which shrinks to a point at the object's position when there
 * is no sprite.
 */
#include "engine/render/SpriteMask.h"

#include "engine/Transform.h"

namespace engine {

Bounds SpriteMask::bounds() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    if (!sprite) return Bounds(m.GetPosition(), {});
    Bounds local = sprite->bounds();
    Vector3 lo = local.min(), hi = local.max();
    // All four corners are taken, since a rotation can make any of them the outermost.
    Bounds b(m.MultiplyPoint(lo), {});
    b.Encapsulate(m.MultiplyPoint({lo.x, hi.y, 0}));
    b.Encapsulate(m.MultiplyPoint({hi.x, hi.y, 0}));
    b.Encapsulate(m.MultiplyPoint({hi.x, lo.y, 0}));
    return b;
}

}  // namespace engine
