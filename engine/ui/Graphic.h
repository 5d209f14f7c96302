#pragma once
// Base of everything an interface canvas draws (images, texts). Graphics draw in hierarchy order
// under their canvas (children over parents, later siblings over earlier ones) and take pointer
// hits in the reverse order when raycastTarget is set.

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/GraphicChain.h"

namespace engine {

class Canvas;
class RectTransform;

// What the canvas pass hands a graphic to draw itself with.
struct GraphicDrawContext {
    Vector2 corners[4];           // the rectangle on screen: bottom left, top left, top right, bottom right
    float pixelsPerUnit = 1.0f;   // screen pixels per canvas unit (for font sizes)
    float alpha = 1.0f;           // canvas groups
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::optional<Rect> clip;
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by a widget's colour transition; multiplies `color` when drawn.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) the object, or null.
    Canvas* canvas() const;
    // Its canvas, groups and masks, kept between frames and searched again after a change.
    const GraphicChain& chain() const;
    // The colour drawn: color x tint, alpha times the groups' alpha.
    Color DrawColor(float groupAlpha) const;

    // Starts a fade of the tint toward `target` (at once when the duration is 0).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    // The canvas pass calls it every frame to move a running fade on.
    void AdvanceFade(float unscaledDelta, float scaledDelta);

    virtual void AddDrawCommands(const GraphicDrawContext& ctx, DrawList& out) const = 0;

private:
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool fadeUnscaled_ = true;
    bool fading_ = false;
    mutable GraphicChain chain_;
};

}  // namespace engine
