/*
 * Keeps the tint that multiplies a graphic's own colour and moves it through fades. Starting a
 * fade records its two ends, and AdvanceFade then steps the tint until the end is reached. The
 * canvas lookup goes through the kept chain, refreshed on each access.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->transformAs<RectTransform>() : nullptr; }

Canvas* Graphic::canvas() const { return gameObject() ? chain().canvas() : nullptr; }

const GraphicChain& Graphic::chain() const {
    if (gameObject()) chain_.Refresh(gameObject());
    return chain_;
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * tint;
    c.a *= groupAlpha;
    return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // With useAlpha off, the target takes the present alpha, so only red, green and blue fade.
    if (!useAlpha) target.a = tint.a;
    if (duration <= 0) {
        tint = target;
        fading_ = false;
        return;
    }
    // Starting from the present tint lets a new fade take over a running one without a jump.
    fadeFrom_ = tint;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(tint.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade(float unscaledDelta, float scaledDelta) {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? unscaledDelta : scaledDelta;
    // The duration is above 0 here, since shorter fades are applied at once; 0.05 s into a 0.2 s
    // fade gives t = 0.25.
    float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    tint = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.0f) fading_ = false;
}

}  // namespace engine
