#pragma once
// Draws draw lists with an SDL_Renderer: pictures as textured triangles (so turned, flipped,
// sliced and filled ones alike), texts through SDL_ttf with their rich-text colours. Uploaded
// textures and rendered text lines are cached and dropped when unused for a while.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/DrawList.h"


namespace engine {

class SdlDrawer {
public:
    // Draws on `renderer` (not owned) in a space of width x height pixels.
    SdlDrawer(SDL_Renderer* renderer, int width, int height);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const Texture2D> source;
        uint64_t lastUsed = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    void DrawClear(const DrawCommand& cmd);
    void DrawPicture(const DrawCommand& cmd);
    void DrawQuad(const DrawCommand& cmd);
    void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
    void DrawText(const DrawCommand& cmd);
    void SetClip(const DrawCommand& cmd);
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture2D>& t);
    CachedText* TextFor(const std::string& text, int pixelSize, FontStyle style);
    void Evict();

    SDL_Renderer* renderer_;
    int width_, height_;
    uint64_t frame_ = 0;
    std::unordered_map<uint64_t, CachedTexture> textures_;
    std::vector<SDL_Vertex> verts_;  // reused by every picture
    std::map<std::tuple<std::string, int, int>, CachedText> texts_;
};

}  // namespace engine
