#pragma once
// Small layout aids of the authored interface: a text whose rectangle takes the size of its
// text, a column that stacks its active children from the top, and a row that lines them up from
// the left.

#include "engine/Component.h"

namespace content {

// Sizes its rectangle to the text every frame, wrapping at maxWidth.
class TextSizeFitter : public engine::ComponentOf<TextSizeFitter> {
public:
    float maxWidth = 600.0f;
    void LateUpdate() override;
    void Fit();
};

// Places its active children one under the other from its top edge, `spacing` apart; with
// `fitHeight` it takes the height they need (the content of a vertical scroll view); with
// `lastOnTop` the last child is the top one, so the first ends at the bottom.
class VerticalStack : public engine::ComponentOf<VerticalStack> {
public:
    float spacing = 12.0f;
    bool fitHeight = false;
    bool lastOnTop = false;
    void LateUpdate() override;
    void Arrange();
};

// Places its active children side by side from its left edge, `spacing` apart, and takes the
// width they need (so a horizontal scroll view over it scrolls exactly that far).
class HorizontalStack : public engine::ComponentOf<HorizontalStack> {
public:
    float spacing = 12.0f;
    void LateUpdate() override;
    void Arrange();
};

}  // namespace content
