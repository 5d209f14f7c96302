#pragma once
// A rectangle of a texture with a pivot and a density (texture pixels per world unit).

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // `rect` is in texture pixels from the bottom left; `pivot` is normalised within the rectangle
    // ((0.5, 0.5) is the centre). `border` (left, bottom, right, top, in pixels) is the part kept
    // unstretched when the sprite is drawn sliced.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;             // texture pixels
    Vector2 pivot{0.5f, 0.5f};  // normalised
    float pixelsPerUnit = 100.0f;
    Vector4 border;        // left, bottom, right, top

    // The pivot in pixels from the rectangle's bottom left.
    Vector2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
    const Rect& textureRect() const { return rect; }
    // In the sprite's own units, around its pivot.
    Bounds bounds() const;
};

}  // namespace engine
