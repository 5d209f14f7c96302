// Fuzzes the picture decoder of the banner picture cache on any bytes: whatever a server sends, a
// decode either answers a picture whose size matches its pixels or answers none, without crashing,
// hanging or allocating past the engine's picture budget. A decoded picture also goes through the
// cache's PNG re-encoding, which must decode back to the same size.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/SurfaceCodec.h"
#include "engine/render/Texture2D.h"
#include "services/ImageDownloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto picture = game::ImageDownloader::DecodePicture(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture) return 0;
    const auto& pixels = picture->pixels();
    if (picture->width() <= 0 || picture->height() <= 0 ||
        pixels.size() != static_cast<size_t>(picture->width()) * static_cast<size_t>(picture->height()))
        __builtin_trap();
    if (static_cast<uint64_t>(pixels.size()) > engine::kMaxImagePixels) __builtin_trap();
    const std::string png = picture->EncodeToPNG();
    auto again = game::ImageDownloader::DecodePicture(png);
    if (!again || again->width() != picture->width() || again->height() != picture->height()) __builtin_trap();
    return 0;
}
