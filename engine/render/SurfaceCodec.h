#pragma once
// PNG and JPEG decoding and PNG encoding on SDL_image, between our bottom-row-first RGBA pixels
// and files. Needs no SDL subsystem.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

// A header alone can ask for gigabytes (a PNG may claim 100000 x 100000 pixels in 33 bytes), so a
// picture larger than this is refused from its header, before any decoder allocates for it. A
// decode holds about three copies of the pixels (the decoder's, the converted one, ours).
constexpr uint32_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t(64) << 20;  // 256 MiB as RGBA

enum class ImageFormat { None, Png, Jpeg };

// What a PNG's or a JPEG's header says, read without decoding.
struct ImageHeader {
    ImageFormat format = ImageFormat::None;  // None: not a PNG or JPEG, or no size found
    uint32_t width = 0;
    uint32_t height = 0;
    bool WithinBudget() const;
    bool TooLarge() const { return format != ImageFormat::None && !WithinBudget(); }
    // "100000 x 100000 pixels, over the limit of ..." for the refusal line.
    std::string DescribeLimit() const;
};
ImageHeader ReadImageHeader(const void* data, size_t size);

// libpng trusts a chunk's length: one that runs far past the data keeps it reading for seconds,
// so a PNG whose chunks do not fit its bytes, or that ends before its end chunk (IEND), is never
// handed to it. True for bytes that are not a PNG: those are left to the other checks.
bool PngChunksFit(const void* data, size_t size);

// Decodes a PNG or JPEG whose header is within the budget (and a PNG whose chunks fit its
// bytes); false for anything else.
bool DecodeImage(const void* data, size_t size, std::vector<Color32>& pixels, int& width, int& height);
// The size a PNG's header gives, without decoding it; false for anything that is not a PNG within
// the budget.
bool PngSize(const void* data, size_t size, int& width, int& height);
std::string EncodePng(const std::vector<Color32>& pixels, int width, int height);
// Writes through a temporary file, so a failed save never leaves half a picture behind.
bool SavePng(const std::vector<Color32>& pixels, int width, int height, const std::filesystem::path& path);

}  // namespace engine
