#pragma once
// PNG and JPEG decoding and PNG encoding on SDL_image, between our bottom-row-first RGBA pixels
// and files. Needs no SDL subsystem.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

bool DecodeImage(const void* data, size_t size, std::vector<Color32>& pixels, int& width, int& height);
// The size a PNG's header gives, without decoding it; false for anything that does not start as a
// PNG with a plausible size.
bool PngSize(const void* data, size_t size, int& width, int& height);
std::string EncodePng(const std::vector<Color32>& pixels, int width, int height);
// Writes through a temporary file, so a failed save never leaves half a picture behind.
bool SavePng(const std::vector<Color32>& pixels, int width, int height, const std::filesystem::path& path);

}  // namespace engine
