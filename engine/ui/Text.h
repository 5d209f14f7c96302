#pragma once
// An interface text label. Rich text (when supportRichText is set) understands <color=#RRGGBB>,
// <color=#RRGGBBAA> and colour names, <b>, <i> and <size=N>; anything else is shown as written.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public ComponentOf<Text, Graphic> {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Size the text needs without wrapping (width) and when wrapped to the rectangle (height),
    // in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The text without its rich-text tags.
    std::string plainText() const;

    void AddDrawCommands(const GraphicDrawContext& ctx, DrawList& out) const override;
};

}  // namespace engine
