/*
 * Works out a quad's tint, its four world corners from the object's matrix, and the box around
 * those corners.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/Transform.h"

namespace engine {

Color QuadRenderer::drawColor() const {
    return sharedMaterial ? color * sharedMaterial->GetColor(colorProperty) : color;
}

void QuadRenderer::WorldCorners(Vector3 (&out)[4]) const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    float hx = size.x * 0.5f, hz = size.y * 0.5f;
    const Vector3 local[4] = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(local[i]);
}

Bounds QuadRenderer::bounds() const {
    Vector3 c[4];
    WorldCorners(c);
    // The box starts at a corner, not at the world origin, which may lie far outside the quad.
    Bounds b(c[0], {});
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

}  // namespace engine
