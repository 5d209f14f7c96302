#include "engine/render/SurfaceCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <cstdint>
#include <memory>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface over a copy of the pixels, top row first as files store them.
SurfacePtr ToSurface(const std::vector<Color32>& pixels, int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(height - 1 - y) * size_t(s->pitch);
        std::memcpy(row, &pixels[size_t(y) * size_t(width)], size_t(width) * 4);
    }
    return s;
}

}  // namespace

bool PngSize(const void* data, size_t size, int& width, int& height) {
    // The signature, then the IHDR chunk: its length (13), its type, width and height (big-endian).
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr uint32_t kLargest = 1u << 15;
    const auto* b = static_cast<const uint8_t*>(data);
    if (!b || size < 33 || std::memcmp(b, kStart, sizeof kStart) != 0) return false;
    auto read = [b](size_t at) {
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
    };
    const uint32_t w = read(16), h = read(20);
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool DecodeImage(const void* data, size_t size, std::vector<Color32>& pixels, int& width, int& height) {
    if (!data || size == 0 || size > size_t(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) return false;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.assign(size_t(width) * size_t(height), Color32{});
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(height - 1 - y) * size_t(rgba->pitch);
        std::memcpy(&pixels[size_t(y) * size_t(width)], row, size_t(width) * 4);
    }
    return true;
}

std::string EncodePng(const std::vector<Color32>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return {};
    SurfacePtr s = ToSurface(pixels, width, height);
    if (!s) return {};
    // SDL has no growable memory stream; a PNG is never much larger than its raw pixels (one filter
    // byte per row and a few bytes of deflate framing per block), so that size with headroom fits.
    size_t raw = size_t(width) * size_t(height) * 4;
    size_t capacity = raw + size_t(height) + raw / 100 + 4096;
    std::string out(capacity, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    if (!rw) return {};
    if (IMG_SavePNG_RW(s.get(), rw, 0) != 0) {
        SDL_RWclose(rw);
        return {};
    }
    Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (written <= 0) return {};
    out.resize(size_t(written));
    return out;
}

bool SavePng(const std::vector<Color32>& pixels, int width, int height, const std::filesystem::path& path) {
    std::string bytes = EncodePng(pixels, width, height);
    if (bytes.empty()) {
        Debug::LogError("The picture for " + path.string() + " could not be encoded");
        return false;
    }
    std::string error;
    if (path.has_parent_path()) Files::EnsureFolder(path.parent_path(), &error);
    if (!Files::WriteAtomic(path, bytes, &error)) {
        Debug::LogError("The picture could not be saved to " + path.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
