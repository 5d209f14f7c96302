#pragma once
// A picture in memory: RGBA pixels, bottom row first (so pixel (0, 0) is the bottom left, as
// sprite rectangles count). Loaded from PNG or JPEG files through Resources, decoded from bytes,
// or made from pixels; the renderers upload it when its version changes. A PNG keeps its bytes
// until its pixels are first asked for: its size comes from its header at once, and a picture no
// renderer draws (a headless run without screenshots) is never decoded.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture2D {
public:
    Texture2D() = default;
    // A texture of the given size filled with opaque white.
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Color::white());

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color32>& pixels() const {
        Decode();
        return pixels_;
    }
    // Changes count once Apply is called; the version tells renderers to upload again.
    std::vector<Color32>& mutablePixels() {
        Decode();
        return pixels_;
    }
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c);
    void SetPixels32(std::vector<Color32> pixels, int width, int height);
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }
    // Unique for the life of the process; renderers key their uploaded copies on it.
    uint64_t id() const { return id_; }

    // Takes PNG or JPEG bytes as the picture (a PNG is decoded when its pixels are first read; one
    // whose data turns out broken then is logged and stays transparent). False (and the texture
    // unchanged) when the bytes are not a picture, or when their header asks for more pixels than
    // a decode may take (logged; nothing is decoded).
    bool LoadImage(const std::string& bytes);
    // The pixels as a PNG file's bytes; empty when encoding failed.
    std::string EncodeToPNG() const;
    // Reads a PNG or JPEG file; null (logged) when it is missing or not a picture.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& path);

private:
    static uint64_t NextId();
    // Turns the kept PNG bytes, if any, into the pixels.
    void Decode() const;
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Color32> pixels_;
    mutable std::shared_ptr<const std::string> encoded_;
    uint64_t version_ = 1;
    uint64_t id_ = NextId();
};

}  // namespace engine
