/*
 * Stores a texture's pixels and puts off decoding a PNG until they are needed. LoadImage keeps a
 * PNG's bytes in encoded_ and takes only the size from its header, while a JPEG is decoded at
 * once. GetPixel32 and SetPixel call Decode before they touch pixels_, because pixels_ is empty
 * while encoded_ is set. Decode gives up the bytes, so the work is done once per load.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/render/SurfaceCodec.h"

namespace engine {
namespace {

std::string NameForLog(const std::string& name) { return name.empty() ? std::string("(unnamed)") : name; }

// Pictures refused from their bytes alone, before any decoder reads them: what they would cost it
// (memory for a header over the budget, seconds for PNG chunks past the data) is not worth paying.
enum class Refusal { None, TooLarge, ChunksPastEnd };

// None does not mean the bytes are a picture: unrecognised data gets it too. The answer depends on
// the bytes alone, so LoadFile can ask again after LoadImage and get the same one.
Refusal RefusalOf(const std::string& bytes, const ImageHeader& header) {
    if (header.TooLarge()) return Refusal::TooLarge;
    if (header.format == ImageFormat::Png && !PngChunksFit(bytes.data(), bytes.size())) return Refusal::ChunksPastEnd;
    return Refusal::None;
}

}  // namespace

Color32 Color32::From(Color c) {
    // Clamping comes first because a value outside 0 to 255 would wrap in the cast: 0.2 gives 51,
    // and 2.0 gives 255.
    auto to8 = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

uint64_t Texture2D::NextId() {
    // Atomic, so textures created on different threads still get different ids; the first is 1.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Negative sizes become 0. The pixel count is computed from the clamped members, so these must
// stay declared before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(size_t(width_) * size_t(height_), Color32{255, 255, 255, 255}) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
    auto t = std::make_shared<Texture2D>(width, height);
    std::fill(t->pixels_.begin(), t->pixels_.end(), Color32::From(fill));
    return t;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // An empty texture has no edge to clamp to: width_ - 1 would be -1.
    if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
    Decode();
    // Out-of-range coordinates clamp to the edge, as a clamped texture samples.
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

// Writes outside the texture are dropped, unlike reads, which clamp. Decoding must come before the
// write, or there would be no pixel to write to.
void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Decode();
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = Color32::From(c);
}

void Texture2D::SetPixels32(std::vector<Color32> pixels, int width, int height) {
    // Negative sides are ruled out before the casts, which would turn them into huge counts.
    if (width < 0 || height < 0 || pixels.size() != size_t(width) * size_t(height)) {
        Debug::LogError("Texture2D.SetPixels32: the pixel count does not match the size");
        return;
    }
    // A PNG still waiting to be decoded would otherwise overwrite the new pixels at the next
    // Decode.
    encoded_.reset();
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    Apply();
}

// Every failing path returns before a member changes, so the texture keeps its previous picture.
// For a PNG, true means only that the header and chunk layout passed; damaged pixel data shows up
// later, in Decode.
bool Texture2D::LoadImage(const std::string& bytes) {
    const ImageHeader header = ReadImageHeader(bytes.data(), bytes.size());
    switch (RefusalOf(bytes, header)) {
        case Refusal::None:
            break;
        case Refusal::TooLarge:
            Debug::LogError("Texture " + NameForLog(name) + " is refused: its header gives " + header.DescribeLimit() +
                            "; it is not decoded");
            return false;
        case Refusal::ChunksPastEnd:
            Debug::LogError("Texture " + NameForLog(name) +
                            " is refused: a chunk of its PNG runs past its bytes, or it has no end chunk; it is not "
                            "decoded");
            return false;
    }
    int w = 0, h = 0;
    // False for a JPEG, which goes on to the full decode below.
    if (PngSize(bytes.data(), bytes.size(), w, h)) {
        pixels_.clear();
        encoded_ = std::make_shared<const std::string>(bytes);
        width_ = w;
        height_ = h;
        Apply();
        return true;
    }
    std::vector<Color32> pixels;
    if (!DecodeImage(bytes.data(), bytes.size(), pixels, w, h)) return false;
    SetPixels32(std::move(pixels), w, h);
    return true;
}

void Texture2D::Decode() const {
    if (!encoded_) return;
    // Taking the bytes out before decoding means a broken picture is tried and logged once, not at
    // every pixel access.
    const std::shared_ptr<const std::string> bytes = std::move(encoded_);
    encoded_.reset();
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    // The size must match the one LoadImage took from the header, since pixel indexes are computed
    // from width_ and height_.
    if (DecodeImage(bytes->data(), bytes->size(), pixels, w, h) && w == width_ && h == height_) {
        pixels_ = std::move(pixels);
        return;
    }
    Debug::LogError("Texture " + NameForLog(name) + " is a broken PNG picture; it stays transparent");
    // Filled to the full size so that indexing stays within pixels_ after a failed decode.
    pixels_.assign(size_t(width_) * size_t(height_), Color32{0, 0, 0, 0});
}

std::string Texture2D::EncodeToPNG() const { return EncodePng(pixels(), width_, height_); }

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& path) {
    std::string error;
    auto bytes = Files::ReadAll(path, &error);
    if (!bytes) {
        Debug::LogError("Texture " + path.string() + " could not be read: " + error);
        return nullptr;
    }
    auto t = std::make_shared<Texture2D>();
    t->name = path.stem().string();  // before loading, so a refusal names the picture
    if (!t->LoadImage(*bytes)) {
        if (RefusalOf(*bytes, ReadImageHeader(bytes->data(), bytes->size())) == Refusal::None)  // else logged already
            Debug::LogError("Texture " + path.string() + " is not a PNG or JPEG picture");
        return nullptr;
    }
    return t;
}

}  // namespace engine
