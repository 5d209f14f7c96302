#pragma once
// Draws a sprite in the world at its object's transform, tinted by `color`.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Sliced and tiled sprites are drawn at `size` (world units) instead of the sprite's own size.
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};

    // The drawn rectangle in the object's local space (before the transform), or an empty one
    // when there is no sprite.
    Rect localRect() const;
    Bounds bounds() const override;
};

}  // namespace engine
