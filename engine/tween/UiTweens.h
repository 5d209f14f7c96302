#pragma once
// Shorthand tweens of interface widgets: colours and fades of images and texts, fill amounts,
// anchored positions, scroll positions, slider values, canvas-group fades and typewriter texts.
// The widget is the target.

#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace engine::tween {

// The alpha of a graphic's colour (image, text), its other channels kept.
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween ColorTo(Graphic* graphic, engine::Color end, float duration);
Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween FillAmount(Image* image, float end, float duration);

Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform* rect, float end, float duration);
Tween AnchorPosY(RectTransform* rect, float end, float duration);

Tween NormalizedPos(ScrollRect* scroll, Vector2 end, float duration);
Tween HorizontalNormalizedPos(ScrollRect* scroll, float end, float duration);
Tween VerticalNormalizedPos(ScrollRect* scroll, float end, float duration);

// Through SetValue, so the slider's listeners hear every step.
Tween Value(Slider* slider, float end, float duration);

// Types `text` into the label at an even pace, replacing what it showed; with richText, tags
// appear whole and do not count as characters. Completing it shows the whole text.
Tween TypeText(Text* label, std::string text, float duration, bool richText = true);

}  // namespace engine::tween
