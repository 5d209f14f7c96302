/*
 * Works out where a sprite is drawn: first a rectangle in local space, with the pivot at the
 * origin, then the world-space box around that rectangle once transformed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Transform.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    Vector2 full{sprite->rect.width / ppu, sprite->rect.height / ppu};
    Vector2 drawn = drawMode == SpriteDrawMode::Simple ? full : size;
    Vector2 pivot = sprite->pivot;
    // Flipping mirrors around the pivot, so the pivot stays where it is.
    float px = flipX ? 1.0f - pivot.x : pivot.x;
    // With pivot.x 0.25 and a drawn width of 2, the rectangle spans -0.5 to 1.5; flipX makes px
    // 0.75 and the span -1.5 to 0.5.
    float py = flipY ? 1.0f - pivot.y : pivot.y;
    return {-px * drawn.x, -py * drawn.y, drawn.x, drawn.y};
}

Bounds SpriteRenderer::bounds() const {
    Rect r = localRect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    if (!sprite) return Bounds(m.GetPosition(), {});
    Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    // Grows from the first corner rather than from an empty box, which would pull the world origin
    // in.
    Bounds b(m.MultiplyPoint(corners[0]), {});
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint(corners[i]));
    return b;
}

}  // namespace engine
