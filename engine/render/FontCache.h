#pragma once
// The game's font (DejaVu Sans) opened at the pixel sizes asked for, for measuring in any mode and
// for drawing in the SDL backend. Without the font file, text is measured by an estimate and not
// drawn; one warning says so.

#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

class FontCache {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Width of one line of plain text in pixels at a pixel size.
    static float MeasureWidth(std::string_view utf8, float pixelSize, FontStyle style);
    // Distance between two baselines, and the height above the baseline, in pixels.
    static float LineHeight(float pixelSize);
    static float Ascent(float pixelSize);
    // The TTF_Font for a size and style, or null when there is no font.
    static void* Font(int pixelSize, FontStyle style);
    static bool available();
    // Closes every font (the engine calls it at shutdown).
    static void Shutdown();
};

}  // namespace engine
