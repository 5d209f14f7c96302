#pragma once
// Rich-text markup and line layout shared by measuring and drawing.
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (red, green, blue, white, black, yellow,
// cyan, magenta, grey/gray, orange), <b>, <i>, <size=N>, each closed by its </tag>. Anything that
// is not one of these is ordinary text, so a stray "<" shows as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    float size = 14;             // in the units the layout was asked for
    FontStyle style = FontStyle::Normal;
    float x = 0;                 // offset from the start of its line
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;  // the line's advance (largest run size x line spacing)
    float ascent = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
};

class RichText {
public:
    // Splits marked-up text into runs of one style. With rich = false it is one run. <size=N> tags
    // give N x tagScale (they count in the label's units, `size` may be in screen pixels).
    static std::vector<TextRun> Parse(std::string_view text, bool rich, float size, FontStyle style,
                                      float tagScale = 1.0f);
    static std::string Strip(std::string_view text);
    // Lays the text out in lines; wrapWidth 0 wraps only at line breaks. Sizes and widths are in
    // the units of `size` (canvas units for measuring, screen pixels for drawing).
    static TextBlock Layout(std::string_view text, bool rich, float size, FontStyle style, float lineSpacing,
                            float wrapWidth, float tagScale = 1.0f);
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
