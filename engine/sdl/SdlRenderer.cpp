/*
 * Carries out a draw list command by command on an SDL renderer. Pictures and quads become
 * triangles in verts_, split until they are small, and go out in one geometry call per command;
 * text is laid out into lines and runs, and each run is copied from a cached texture. Commands use
 * y up and SDL uses y down, so every position is flipped with height_ on its way out. Each Draw
 * advances frame_, which stamps the cache entries it touches, and Evict later compares those
 * stamps to drop what has gone unused.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FillGeometry.h"
#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// Counted in Draw calls, not seconds. Evict runs on every 60th call, so an unused entry goes 301
// to 360 calls after its last use.
constexpr uint64_t kKeepUnusedFrames = 300;

// Clamps before scaling, since a value such as 1.2 would give 306 and wrap round to 50 in eight
// bits. Rounds to nearest: 0.5 becomes 128.
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, int width, int height) : renderer_(renderer), width_(width), height_(height) {}

SdlDrawer::~SdlDrawer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

void SdlDrawer::Draw(const DrawList& list) {
    ++frame_;
    // Untextured geometry blends by the renderer's mode; textures carry their own, set when they
    // are made.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& cmd : list) {
        if (cmd.kind == DrawKind::Clear) {
            DrawClear(cmd);
            continue;
        }
        // Checked after Clear, which works whatever its alpha. Nothing visible is lost for text
        // either, because the colours of its runs are multiplied by this alpha too.
        if (cmd.color.a <= 0.0f) continue;
        SetClip(cmd);
        if (cmd.kind == DrawKind::Text) DrawText(cmd);
        else if (cmd.kind == DrawKind::Quad) DrawQuad(cmd);
        else DrawPicture(cmd);
        // SetClip leaves the renderer alone for a command without a clip, so the clip must be
        // undone here or it would cut the commands that follow.
        if (cmd.clip) SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (frame_ % 60 == 0) Evict();
}

void SdlDrawer::DrawClear(const DrawCommand& cmd) {
    SDL_Color c = ToSdl(cmd.color);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// Rounds outward to whole pixels so that partly covered edge pixels stay visible, and flips y: on
// a height of 1280, a clip from y 100 to 150 becomes rows 1130 to 1180.
void SdlDrawer::SetClip(const DrawCommand& cmd) {
    if (!cmd.clip) return;
    const Rect& r = *cmd.clip;
    int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.xMax()));
    int y0 = int(std::floor(float(height_) - r.yMax())), y1 = int(std::ceil(float(height_) - r.y));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (clip.w == 0 || clip.h == 0) clip = {-10, -10, 1, 1};  // an empty clip hides everything
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Returns the uploaded copy of a picture, or null when there is no picture, it has no size or SDL
// cannot make the texture. The copy is reused while the version matches, so changed pixels show
// only after Apply. A changed picture gets a new texture, as its size may differ.
SDL_Texture* SdlDrawer::TextureFor(const std::shared_ptr<const Texture2D>& t) {
    if (!t || t->width() <= 0 || t->height() <= 0) return nullptr;
    CachedTexture& c = textures_[t->id()];
    c.lastUsed = frame_;
    if (c.texture && c.version == t->version()) return c.texture;
    if (c.texture) SDL_DestroyTexture(c.texture);
    // Rows go up bottom first, so texture row 0 is the picture's bottom and v runs upward.
    c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
    if (c.texture) {
        // Reading the pixels here is what decodes a PNG that has been kept as bytes.
        SDL_UpdateTexture(c.texture, nullptr, t->pixels().data(), t->width() * 4);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    c.version = t->version();
    // Held weakly, so the cache does not keep a picture alive; once it is gone, Evict drops the
    // upload without waiting for its age.
    c.source = t;
    return c.texture;
}

void SdlDrawer::DrawPicture(const DrawCommand& cmd) {
    std::vector<FillVertex> tris = BuildFillTriangles(cmd);
    if (tris.empty()) return;
    SDL_Texture* texture = TextureFor(cmd.texture);
    // The command's uv rectangle is in texture pixels and is scaled to 0..1: x 32 to 96 of a 128
    // wide texture gives 0.25 to 0.75, and flipX swaps the two. Without a texture the shape is
    // drawn in its plain colour.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (texture) {
        float tw = float(cmd.texture->width()), th = float(cmd.texture->height());
        u0 = cmd.uv.x / tw;
        u1 = cmd.uv.xMax() / tw;
        v0 = cmd.uv.y / th;
        v1 = cmd.uv.yMax() / th;
        if (cmd.flipX) std::swap(u0, u1);
        if (cmd.flipY) std::swap(v0, v1);
    }
    SDL_Color color = ToSdl(cmd.color);
    const Vector2* c = cmd.corners;
    verts_.clear();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        SDL_Vertex tri[3];
        for (size_t k = 0; k < 3; ++k) {
            const FillVertex& fv = tris[i + k];
            // Fill positions are fractions of the picture: x runs from corner 0 to corner 3 and y
            // from corner 0 to corner 1. This is how a turned or skewed picture keeps its shape.
            Vector2 p = c[0] + (c[3] - c[0]) * fv.position.x + (c[1] - c[0]) * fv.position.y;
            tri[k].position = {p.x, float(height_) - p.y};
            tri[k].color = color;
            tri[k].tex_coord = {u0 + (u1 - u0) * fv.uv.x, v0 + (v1 - v0) * fv.uv.y};
        }
        AddSplit(tri[0], tri[1], tri[2], 0);
    }
    SDL_RenderGeometry(renderer_, texture, verts_.data(), int(verts_.size()), nullptr, 0);
}

void SdlDrawer::DrawQuad(const DrawCommand& cmd) {
    SDL_Color color = ToSdl(cmd.color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {cmd.corners[i].x, float(height_) - cmd.corners[i].y};
        v[i].color = color;
        v[i].tex_coord = {0, 0};
    }
    verts_.clear();
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in
    // order round the edge.
    AddSplit(v[0], v[1], v[2], 0);
    AddSplit(v[0], v[2], v[3], 0);
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), int(verts_.size()), nullptr, 0);
}

// SDL's software renderer overflows on very large textured triangles (a picture covering most of
// a 720x1280 screen crashes inside it), so big triangles are split at their edge midpoints until
// every edge is short. Texture coordinates are linear over a triangle, so the split is exact.
void SdlDrawer::AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    auto len2 = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
        return dx * dx + dy * dy;
    };
    constexpr float kMaxEdge = 256.0f;
    float longest = std::max({len2(a, b), len2(b, c), len2(c, a)});
    // Each level halves every edge: a 720x1280 half has a longest edge of about 1469, then 734,
    // 367 and 184, so it ends as 64 triangles after three levels. The depth limit caps one
    // triangle at 4096 pieces, and the negated test also stops on a NaN length.
    if (depth >= 6 || !(longest > kMaxEdge * kMaxEdge)) {
        verts_.push_back(a);
        verts_.push_back(b);
        verts_.push_back(c);
        return;
    }
    auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        // The colour is taken from p alone, which is enough because both callers give all corners
        // one colour.
        SDL_Vertex m = p;
        m.position = {(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f};
        m.tex_coord = {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f};
        return m;
    };
    SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
    AddSplit(a, ab, ca, depth + 1);
    AddSplit(ab, b, bc, depth + 1);
    AddSplit(ca, bc, c, depth + 1);
    AddSplit(ab, bc, ca, depth + 1);
}

// Finds or renders one run of text. Colour is not part of the key, so the same words in several
// colours share a texture. A failed render leaves an entry without a texture, and later calls
// return null from it without trying again until it is evicted.
SdlDrawer::CachedText* SdlDrawer::TextFor(const std::string& text, int pixelSize, FontStyle style) {
    auto key = std::make_tuple(text, pixelSize, int(style));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedText& c = texts_[key];
    c.lastUsed = frame_;
    auto* font = static_cast<TTF_Font*>(FontCache::Font(pixelSize, style));
    if (!font) return nullptr;
    // White glyphs, tinted per run when drawn.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    c.texture = SDL_CreateTextureFromSurface(renderer_, s);
    c.w = s->w;
    c.h = s->h;
    SDL_FreeSurface(s);
    if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    return c.texture ? &c : nullptr;
}

void SdlDrawer::DrawText(const DrawCommand& cmd) {
    if (!FontCache::available()) return;
    const Rect& box = cmd.screenRect;
    TextBlock block = RichText::Layout(cmd.text, cmd.richText, cmd.fontSize, cmd.fontStyle, cmd.lineSpacing,
                                       cmd.wrap ? box.width : 0.0f, cmd.unitScale);
    if (cmd.truncate) {
        float used = 0;
        size_t keep = 0;
        // Keeps whole lines that fit, with half a pixel of tolerance, and at least the first line
        // however small the box. With a box height of 50 and lines of 20, two lines stay and the
        // block height becomes 40.
        while (keep < block.lines.size() && (keep == 0 || used + block.lines[keep].height <= box.height + 0.5f))
            used += block.lines[keep++].height;
        block.lines.resize(keep);
        block.height = used;
    }
    int a = static_cast<int>(cmd.alignment);
    // The alignment counts row by row, so 5 is column 2, row 1: right, middle.
    int column = a % 3, row = a / 3;  // column: left, centre, right; row: upper, middle, lower
    float top = box.yMax();  // y up
    if (row == 1) top = box.yMax() - (box.height - block.height) * 0.5f;
    if (row == 2) top = box.y + block.height;
    float y = top;
    for (const TextLine& line : block.lines) {
        float x = box.x;
        if (column == 1) x = box.x + (box.width - line.width) * 0.5f;
        if (column == 2) x = box.xMax() - line.width;
        for (const TextRun& run : line.runs) {
            // A run of spaces has nothing to draw. Skipping it moves nothing, because each run
            // brings its own x offset from the layout.
            if (run.text.find_first_not_of(' ') == std::string::npos) continue;
            int size = std::max(1, int(std::lround(run.size)));
            CachedText* t = TextFor(run.text, size, run.style);
            if (!t) continue;
            Color col = run.color ? *run.color : cmd.color;
            // Alphas multiply, so fading the whole text also fades its coloured runs: 0.5 on both
            // gives 0.25.
            col.a = (run.color ? run.color->a : 1.0f) * cmd.color.a;
            SDL_Color c = ToSdl(col);
            SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t->texture, c.a);
            // Runs of one line share a baseline.
            float ascent = FontCache::Ascent(run.size);
            float runTop = y - (line.ascent - ascent);
            // Glyphs are rendered at a whole pixel size and stretched to the exact one: 17.6 is
            // rendered at 18 and scaled by about 0.98.
            float scale = run.size / float(size);
            SDL_FRect dst{x + run.x, float(height_) - runTop, float(t->w) * scale, float(t->h) * scale};
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        }
        y -= line.height;
    }
}

void SdlDrawer::Evict() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
