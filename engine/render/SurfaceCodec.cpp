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

uint32_t ReadBig32(const uint8_t* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}
uint32_t ReadBig16(const uint8_t* b) { return uint32_t(b[0]) << 8 | uint32_t(b[1]); }

// The signature, then the IHDR chunk: its length (13), its type, width and height (big-endian).
ImageHeader ReadPngHeader(const uint8_t* b, size_t size) {
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (size < 33 || std::memcmp(b, kStart, sizeof kStart) != 0) return {};
    const uint32_t w = ReadBig32(b + 16), h = ReadBig32(b + 20);
    if (w == 0 || h == 0) return {};
    return {ImageFormat::Png, w, h};
}

bool IsStartOfFrame(uint8_t marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the marker segments up to the first frame header, which holds the height, then the width.
ImageHeader ReadJpegHeader(const uint8_t* b, size_t size) {
    if (size < 4 || b[0] != 0xff || b[1] != 0xd8) return {};
    size_t at = 2;
    while (at + 4 <= size) {
        if (b[at] != 0xff) return {};
        const uint8_t marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // segments without a length
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return {};  // end of image, or data before any frame
        const size_t length = ReadBig16(b + at + 2);
        if (length < 2) return {};
        if (IsStartOfFrame(marker)) {
            if (length < 7 || at + 9 > size) return {};
            const uint32_t h = ReadBig16(b + at + 5), w = ReadBig16(b + at + 7);
            // A height of 0 is allowed by the format (given later in the data); we do not take it.
            if (w == 0 || h == 0) return {};
            return {ImageFormat::Jpeg, w, h};
        }
        at += 2 + length;
    }
    return {};
}

}  // namespace

bool ImageHeader::WithinBudget() const {
    return format != ImageFormat::None && width <= kMaxImageSide && height <= kMaxImageSide &&
           uint64_t(width) * uint64_t(height) <= kMaxImagePixels;
}

std::string ImageHeader::DescribeLimit() const {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, over the limit of " +
           std::to_string(kMaxImageSide) + " per side and " + std::to_string(kMaxImagePixels) + " in all";
}

ImageHeader ReadImageHeader(const void* data, size_t size) {
    const auto* b = static_cast<const uint8_t*>(data);
    if (!b) return {};
    ImageHeader png = ReadPngHeader(b, size);
    return png.format != ImageFormat::None ? png : ReadJpegHeader(b, size);
}

bool PngChunksFit(const void* data, size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* b = static_cast<const uint8_t*>(data);
    if (!b || size < sizeof kSignature || std::memcmp(b, kSignature, sizeof kSignature) != 0) return true;
    // Each chunk: its length, its type, the data, a checksum.
    size_t at = sizeof kSignature;
    while (size - at >= 12) {
        const size_t length = ReadBig32(b + at);
        if (length > size - at - 12) return false;
        const bool end = std::memcmp(b + at + 4, "IEND", 4) == 0;
        at += 12 + length;
        if (end) return true;
    }
    return false;
}

bool PngSize(const void* data, size_t size, int& width, int& height) {
    const ImageHeader header = ReadImageHeader(data, size);
    if (header.format != ImageFormat::Png || !header.WithinBudget()) return false;
    width = int(header.width);
    height = int(header.height);
    return true;
}

bool DecodeImage(const void* data, size_t size, std::vector<Color32>& pixels, int& width, int& height) {
    if (!data || size == 0 || size > size_t(INT32_MAX)) return false;
    const ImageHeader header = ReadImageHeader(data, size);
    if (!header.WithinBudget()) return false;
    if (header.format == ImageFormat::Png && !PngChunksFit(data, size)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    // The decoder of the format the header was read for, never one picked by guessing.
    SurfacePtr loaded(header.format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
    SDL_RWclose(rw);
    if (!loaded) return false;
    // The data decides the size in the end; it must still be the size that was vouched for.
    if (uint32_t(loaded->w) != header.width || uint32_t(loaded->h) != header.height) return false;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    loaded.reset();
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
