/*
 * Builds sprites and derives their extent in units from pixels and density.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    // The size is read before the move below empties the pointer.
    Rect r = texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect();
    return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

// A 200 x 100 rectangle at 100 pixels per unit with pivot (0, 0) measures 2 x 1 and is centred at
// (1, 0.5).
Bounds Sprite::bounds() const {
    float w = rect.width / pixelsPerUnit, h = rect.height / pixelsPerUnit;
    return Bounds({(0.5f - pivot.x) * w, (0.5f - pivot.y) * h, 0}, {w, h, 0});
}

}  // namespace engine
