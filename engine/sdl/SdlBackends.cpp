#include "engine/sdl/SdlBackends.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace {

// Copies the current target's pixels (top row first, as SDL reads them) bottom row first.
bool ReadTarget(SDL_Renderer* r, int w, int h, std::vector<Color32>& out) {
    std::vector<Color32> top(size_t(w) * size_t(h));
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) != 0) return false;
    out.resize(top.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[size_t(y) * size_t(w)], &top[size_t(h - 1 - y) * size_t(w)], size_t(w) * 4);
    return true;
}

class OffscreenBackend final : public RenderBackend {
public:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer), drawer_(renderer, surface->w, surface->h) {}
    ~OffscreenBackend() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    std::string name() const override { return "offscreen"; }
    // Software rasterising costs tens of milliseconds a frame, and only the frames whose pixels are
    // read need it: a frame is kept as its list and drawn when its pixels are asked for. A frame
    // that starts with a clear owes nothing to the ones before it, so they are dropped.
    void Present(const DrawList& list, bool capture) override {
        if (!list.empty() && list.front().kind == DrawKind::Clear) unread_ = 0;
        // A run of frames that never clear is drawn now and then, so it does not pile up.
        if (unread_ == kMaxUnread) Rasterise();
        if (unread_ == kept_.size()) kept_.emplace_back();
        kept_[unread_++] = list;  // assigned over the kept list, whose room it reuses
        if (capture) Rasterise();
    }
    bool ReadPixels(std::vector<Color32>& pixels, int& w, int& h) override {
        Rasterise();
        w = surface_->w;
        h = surface_->h;
        return ReadTarget(renderer_, w, h, pixels);
    }

private:
    static constexpr size_t kMaxUnread = 8;

    void Rasterise() {
        for (size_t i = 0; i < unread_; ++i) drawer_.Draw(kept_[i]);
        if (unread_ > 0) SDL_RenderFlush(renderer_);
        unread_ = 0;
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SdlDrawer drawer_;
    std::vector<DrawList> kept_;  // frames not drawn yet, oldest first (the first unread_ of them)
    size_t unread_ = 0;
};

struct WindowState {
    SDL_Window* window = nullptr;
    std::shared_ptr<SdlInput> input;
    bool videoStarted = false;
};

WindowState& W() {
    static auto* w = new WindowState();
    return *w;
}

// Draws into a texture of the logical size, then shows it letterboxed in the window; the
// texture is what screenshots read, so they have the logical size whatever the window's.
class WindowBackend final : public RenderBackend {
public:
    WindowBackend(SDL_Renderer* renderer, SDL_Texture* target, int w, int h)
        : renderer_(renderer), target_(target), drawer_(renderer, w, h) {}
    ~WindowBackend() override {
        SDL_DestroyTexture(target_);
        SDL_DestroyRenderer(renderer_);
    }
    std::string name() const override { return "window"; }
    void Present(const DrawList& list, bool capture) override {
        SDL_SetRenderTarget(renderer_, target_);
        drawer_.Draw(list);
        if (capture) {
            captured_ = ReadTarget(renderer_, drawer_.width(), drawer_.height(), pixels_);
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }
    bool ReadPixels(std::vector<Color32>& pixels, int& w, int& h) override {
        if (!captured_) return false;
        pixels = pixels_;
        w = drawer_.width();
        h = drawer_.height();
        return true;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* target_;
    SdlDrawer drawer_;
    bool captured_ = false;
    std::vector<Color32> pixels_;
};

void FitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Leave room for the title bar; never grow past the logical size.
    double k = std::min({1.0, double(usable.w - 16) / w, double(usable.h - 48) / h});
    if (k <= 0) return;
    w = std::max(90, int(w * k));
    h = std::max(160, int(h * k));
}

}  // namespace

std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("The offscreen picture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("The offscreen renderer could not start: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenBackend>(surface, renderer);
}

std::unique_ptr<RenderBackend> OpenWindow(const EngineConfig& config) {
    WindowState& ws = W();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("No display to open the window on (") + SDL_GetError() +
                        "); run with --headless to play without one");
        return nullptr;
    }
    ws.videoStarted = true;
    // Without a display SDL falls back to drivers that show nothing; only take one when asked
    // for by name (tests do).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && !(asked && SDL_strcasecmp(asked, driver.c_str()) == 0)) {
        Debug::LogError("No display to open the window on (SDL found only its '" + driver +
                        "' video driver); run with --headless to play without one");
        CloseWindow();
        return nullptr;
    }
    int lw = std::max(1, config.screenWidth), lh = std::max(1, config.screenHeight);
    int w = lw, h = lh;
    FitToDisplay(w, h);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    ws.window = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!ws.window) {
        Debug::LogError(std::string("The window could not be opened (") + SDL_GetError() +
                        "); run with --headless to play without one");
        CloseWindow();
        return nullptr;
    }
    // The invisible drivers only work with the software renderer.
    SDL_Renderer* renderer = invisible ? nullptr
                                       : SDL_CreateRenderer(ws.window, -1, SDL_RENDERER_ACCELERATED |
                                                                               SDL_RENDERER_PRESENTVSYNC |
                                                                               SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(ws.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* target = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, lw, lh)
                                   : nullptr;
    if (!target) {
        Debug::LogError(std::string("The window cannot be drawn in: ") + SDL_GetError());
        if (renderer) SDL_DestroyRenderer(renderer);
        CloseWindow();
        return nullptr;
    }
    // The logical size letterboxes the picture and maps mouse and finger positions onto it.
    SDL_RenderSetLogicalSize(renderer, lw, lh);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    ws.input = std::make_shared<SdlInput>(lw, lh);
    Input::AddSource(ws.input);
    SDL_StopTextInput();
    return std::make_unique<WindowBackend>(renderer, target, lw, lh);
}

void CloseWindow() {
    WindowState& ws = W();
    if (ws.input) {
        Input::RemoveSource(ws.input);
        ws.input.reset();
    }
    if (ws.window) {
        SDL_DestroyWindow(ws.window);
        ws.window = nullptr;
    }
    if (ws.videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ws.videoStarted = false;
    }
}

}  // namespace engine
