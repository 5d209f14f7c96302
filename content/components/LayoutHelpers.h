#pragma once
// Two small layout aids of the authored interface: a text whose rectangle takes the size of its
// text, and a column that stacks its active children from the top.

#include "engine/Component.h"

namespace content {

// Sizes its rectangle to the text every frame, wrapping at maxWidth.
class TextSizeFitter : public engine::ComponentOf<TextSizeFitter> {
public:
    float maxWidth = 600.0f;
    void LateUpdate() override;
    void Fit();
};

// Places its active children one under the other from its top edge, `spacing` apart.
class VerticalStack : public engine::ComponentOf<VerticalStack> {
public:
    float spacing = 12.0f;
    void LateUpdate() override;
    void Arrange();
};

}  // namespace content
