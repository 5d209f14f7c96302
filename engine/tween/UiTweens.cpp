/*
 * Turns widget properties into tweens by pairing each with a small table of plain functions that
 * read and write it as floats. A creator hands its widget, the matching table and the end value to
 * Make, which flattens the value and calls MakePropertyTween; the typewriter goes to MakeTextTween
 * instead. A tween's record refers to its table by pointer, so the tables are constants with
 * static lifetime.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenChannels.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::tween {
namespace {

using detail::Channels;
using detail::PropertyAccess;

// Nothing is checked at run time: a table may only be used with the widget type its functions cast
// to. The typed pointer parameters of the creators below keep that pairing.
template <class T>
T& As(Object& o) {
    return static_cast<T&>(o);
}

const PropertyAccess kGraphicAlpha{1, [](Object& o, float* out) { out[0] = As<Graphic>(o).color.a; },
                                   [](Object& o, const float* in) { As<Graphic>(o).color.a = in[0]; }};
const PropertyAccess kGraphicColor{4, [](Object& o, float* out) { Channels<engine::Color>::Put(As<Graphic>(o).color, out); },
                                   [](Object& o, const float* in) { As<Graphic>(o).color = Channels<engine::Color>::Take(in); }};
const PropertyAccess kGroupAlpha{1, [](Object& o, float* out) { out[0] = As<CanvasGroup>(o).alpha; },
                                 [](Object& o, const float* in) { As<CanvasGroup>(o).alpha = in[0]; }};
const PropertyAccess kFillAmount{1, [](Object& o, float* out) { out[0] = As<Image>(o).fillAmount; },
                                 [](Object& o, const float* in) { As<Image>(o).fillAmount = in[0]; }};

// The axis is a template argument because the lambdas must capture nothing to become plain
// function pointers. 0 selects x, any other value y.
template <int axis>
const PropertyAccess kAnchorAxis{1,
                                 [](Object& o, float* out) {
                                     Vector2 p = As<RectTransform>(o).anchoredPosition();
                                     out[0] = axis == 0 ? p.x : p.y;
                                 },
                                 [](Object& o, const float* in) {
                                     // The position is read again on each write, so an x and a y
                                     // tween can run on one rect together: writing 50 to x at (10,
                                     // 20) gives (50, 20).
                                     Vector2 p = As<RectTransform>(o).anchoredPosition();
                                     (axis == 0 ? p.x : p.y) = in[0];
                                     As<RectTransform>(o).SetAnchoredPosition(p);
                                 }};
const PropertyAccess kAnchor{2, [](Object& o, float* out) { Channels<Vector2>::Put(As<RectTransform>(o).anchoredPosition(), out); },
                             [](Object& o, const float* in) { As<RectTransform>(o).SetAnchoredPosition(Channels<Vector2>::Take(in)); }};

const PropertyAccess kScroll{2, [](Object& o, float* out) { Channels<Vector2>::Put(As<ScrollRect>(o).normalizedPosition(), out); },
                             [](Object& o, const float* in) { As<ScrollRect>(o).SetNormalizedPosition(Channels<Vector2>::Take(in)); }};
const PropertyAccess kScrollX{1, [](Object& o, float* out) { out[0] = As<ScrollRect>(o).horizontalNormalizedPosition(); },
                              [](Object& o, const float* in) { As<ScrollRect>(o).SetHorizontalNormalizedPosition(in[0]); }};
const PropertyAccess kScrollY{1, [](Object& o, float* out) { out[0] = As<ScrollRect>(o).verticalNormalizedPosition(); },
                              [](Object& o, const float* in) { As<ScrollRect>(o).SetVerticalNormalizedPosition(in[0]); }};
const PropertyAccess kSliderValue{1, [](Object& o, float* out) { out[0] = As<Slider>(o).value(); },
                                  [](Object& o, const float* in) { As<Slider>(o).SetValue(in[0]); }};
// Text has no float channels, so the getter and setter stay null and only setText may be called.
const PropertyAccess kText{0, nullptr, nullptr,
                           [](Object& o, const std::string& text) { As<Text>(o).text.assign(text); }};

// T decides how many floats are filled in, and that must cover access.channels: one for a float,
// two for a Vector2, four for a Color.
template <class T>
Tween Make(Object* target, const PropertyAccess& access, T end, float duration) {
    // Room for the four channels a property may have at most; entries beyond those of T stay
    // unset.
    float v[4];
    Channels<T>::Put(end, v);
    return detail::MakePropertyTween(target, access, v, duration);
}

}  // namespace

Tween Fade(Graphic* graphic, float alpha, float duration) { return Make(graphic, kGraphicAlpha, alpha, duration); }
Tween ColorTo(Graphic* graphic, engine::Color end, float duration) { return Make(graphic, kGraphicColor, end, duration); }
// Changes the group's own alpha, which GroupStateOf multiplies in, and leaves the colours of the
// graphics below alone.
Tween Fade(CanvasGroup* group, float alpha, float duration) { return Make(group, kGroupAlpha, alpha, duration); }
Tween FillAmount(Image* image, float end, float duration) { return Make(image, kFillAmount, end, duration); }

Tween AnchorPos(RectTransform* rect, Vector2 end, float duration) { return Make(rect, kAnchor, end, duration); }
Tween AnchorPosX(RectTransform* rect, float end, float duration) { return Make(rect, kAnchorAxis<0>, end, duration); }
Tween AnchorPosY(RectTransform* rect, float end, float duration) { return Make(rect, kAnchorAxis<1>, end, duration); }

Tween NormalizedPos(ScrollRect* scroll, Vector2 end, float duration) { return Make(scroll, kScroll, end, duration); }
Tween HorizontalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return Make(scroll, kScrollX, end, duration);
}
Tween VerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return Make(scroll, kScrollY, end, duration);
}

Tween Value(Slider* slider, float end, float duration) { return Make(slider, kSliderValue, end, duration); }

Tween TypeText(Text* label, std::string text, float duration, bool richText) {
    // Clears at the call, not when the tween starts, so a label whose typing is delayed or placed
    // late in a sequence is blank until then. A null label is passed on as a null target.
    if (label) label->text.clear();
    return detail::MakeTextTween(label, kText, std::move(text), duration, richText);
}

}  // namespace engine::tween
