/*
 * Works out which part of its rectangle a sprite covers and turns it into one draw command.
 * AddDrawCommands takes the part from drawnRect in local space, maps it onto the screen corners,
 * then adds the sprite, border and fill settings. Without a sprite the command carries no texture
 * from here, just the colour and shape.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    const auto& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float k = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
    // Bringing the anchors together makes the size delta the whole size, rather than an addition
    // to a stretched parent area.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect.width * k, s->rect.height * k});
}

Rect Image::drawnRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    const auto& s = activeSprite();
    bool fits = type == Type::Simple || type == Type::Filled;
    // Sliced and tiled pictures fill the whole rectangle, and the size checks keep the divisions
    // below away from zero.
    if (!preserveAspect || !fits || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    // The picture keeps its aspect ratio and sits where the pivot says within the rectangle.
    Vector2 pivot = rt->pivot();
    float spriteRatio = s->rect.width / s->rect.height;
    float rectRatio = r.width / r.height;
    // The sprite is wider in proportion, so width limits it: a 200x100 sprite in a 100x100
    // rectangle gets height 50, and pivot.y 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::AddDrawCommands(const GraphicDrawContext& ctx, DrawList& out) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    DrawCommand cmd = MakeDrawCommand();
    cmd.kind = DrawKind::Image;
    cmd.objectName = name();
    cmd.sortingLayer = ctx.sortingLayer;
    cmd.sortingOrder = ctx.sortingOrder;
    cmd.color = DrawColor(ctx.alpha);
    cmd.clip = ctx.clip;
    // Map the drawn part of the rectangle onto the screen quad (the mapping is affine).
    Rect full = rt->rect();
    Rect part = drawnRect();
    auto at = [&](float x, float y) {
        // u and v are fractions of the full rectangle, with 0 standing in when a side has no
        // length to divide by.
        float u = full.width != 0 ? (x - full.x) / full.width : 0.0f;
        float v = full.height != 0 ? (y - full.y) / full.height : 0.0f;
        // Corner 0 is bottom left, 3 bottom right and 1 top left, so a rotated or scaled rectangle
        // maps correctly too.
        return ctx.corners[0] + (ctx.corners[3] - ctx.corners[0]) * u + (ctx.corners[1] - ctx.corners[0]) * v;
    };
    Vector2 corners[4] = {at(part.xMin(), part.yMin()), at(part.xMin(), part.yMax()), at(part.xMax(), part.yMax()),
                          at(part.xMax(), part.yMin())};
    SetCorners(cmd, corners);
    if (const auto& s = activeSprite()) {
        cmd.texture = s->texture;
        cmd.uv = s->rect;
        Vector4 b = s->border;
        if (type == Type::Sliced && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0)) {
            cmd.sliced = true;
            cmd.border = b;
            float mult = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
            // Screen pixels per sprite pixel of border: a canvas scale of 2, a sprite at 100
            // pixels per unit and a multiplier of 2 give 1.
            cmd.borderScale = ctx.pixelsPerUnit * (100.0f / s->pixelsPerUnit) / mult;
        }
    }
    if (type == Type::Filled) {
        cmd.filled = true;
        cmd.fillMethod = fillMethod;
        cmd.fillAmount = Mathf::Clamp01(fillAmount);
        cmd.fillOrigin = fillOrigin;
        cmd.fillClockwise = fillClockwise;
    }
    out.push_back(std::move(cmd));
}

}  // namespace engine
