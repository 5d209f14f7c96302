/*
 * Opens fonts through SDL_ttf on demand and keeps them by pixel size and style, for measuring and
 * drawing alike. Font goes through Init, which looks for the files once and remembers the outcome
 * until Shutdown. Measuring uses a font of the nearest whole size and scales the result back to
 * the size asked for; without a font it falls back on fixed proportions of that size.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

struct State {
    bool tried = false;
    bool ok = false;
    bool boldFile = false;
    // A null entry records a font that failed to open, so it is neither tried nor warned about
    // again before Shutdown.
    std::map<std::pair<int, int>, TTF_Font*> fonts;
};

State& S() {
    static auto* s = new State();
    return *s;
}

bool Init() {
    State& s = S();
    if (s.tried) return s.ok;
    // Set before the checks, so that a failure is remembered too and later calls return false
    // without another warning.
    s.tried = true;
    std::error_code ec;
    if (!std::filesystem::exists(FontCache::kRegularPath, ec)) {
        Debug::LogWarning(std::string("The font ") + FontCache::kRegularPath +
                          " is missing (package fonts-dejavu-core); texts are not drawn");
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogWarning(std::string("The font library could not start: ") + TTF_GetError());
        return false;
    }
    s.boldFile = std::filesystem::exists(FontCache::kBoldPath, ec);
    s.ok = true;
    return true;
}

// Rounds to a whole size from 1 to 512: 14.4 opens at 14, and the callers then multiply by 14.4 /
// 14.
int Clamp(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

}  // namespace

bool FontCache::available() { return Init(); }

void* FontCache::Font(int pixelSize, FontStyle style) {
    if (!Init()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, static_cast<int>(style));
    auto& fonts = S().fonts;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    const char* path = bold && S().boldFile ? kBoldPath : kRegularPath;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (font) {
        // SDL_ttf thickens the regular font only when there is no bold file; with one, the flag
        // stays off so the letters are not emboldened twice.
        int flags = (italic ? TTF_STYLE_ITALIC : 0) | (bold && !S().boldFile ? TTF_STYLE_BOLD : 0);
        TTF_SetFontStyle(font, flags);
    } else {
        Debug::LogWarning(std::string("The font could not be opened: ") + TTF_GetError());
    }
    fonts[key] = font;
    return font;
}

float FontCache::MeasureWidth(std::string_view utf8, float pixelSize, FontStyle style) {
    if (utf8.empty()) return 0.0f;
    int size = Clamp(pixelSize);
    auto* font = static_cast<TTF_Font*>(Font(size, style));
    // The estimate goes by bytes: 10 bytes at size 20 give 110 pixels.
    if (!font) return 0.55f * pixelSize * float(utf8.size());
    // TTF_SizeUTF8 needs a terminating null, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.55f * pixelSize * float(utf8.size());
    // Fonts open at whole pixel sizes; scale for the fraction.
    return float(w) * pixelSize / float(size);
}

float FontCache::LineHeight(float pixelSize) {
    int size = Clamp(pixelSize);
    auto* font = static_cast<TTF_Font*>(Font(size, FontStyle::Normal));
    if (!font) return 1.17f * pixelSize;
    return float(TTF_FontLineSkip(font)) * pixelSize / float(size);
}

float FontCache::Ascent(float pixelSize) {
    int size = Clamp(pixelSize);
    auto* font = static_cast<TTF_Font*>(Font(size, FontStyle::Normal));
    if (!font) return 0.93f * pixelSize;
    return float(TTF_FontAscent(font)) * pixelSize / float(size);
}

// Pointers handed out by Font are invalid afterwards. The fonts are closed while the library still
// runs, and clearing tried lets the next use start afresh.
void FontCache::Shutdown() {
    State& s = S();
    for (auto& [key, font] : s.fonts)
        if (font) TTF_CloseFont(font);
    s.fonts.clear();
    if (s.ok && TTF_WasInit()) TTF_Quit();
    s.tried = false;
    s.ok = false;
}

}  // namespace engine
