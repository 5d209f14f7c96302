#pragma once
// The SDL side of rendering: an offscreen software renderer (no display needed) and the window.

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

struct EngineConfig;

// Draws into memory at the given size; null (logged) when SDL cannot make the surface.
std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height);
// Opens the game window at the configured logical size, scaled to fit the display, and starts
// reading its mouse, touch and key events. Null (logged) when there is no display.
std::unique_ptr<RenderBackend> OpenWindow(const EngineConfig& config);
// Stops window input and closes the window, if one is open. The backend must be gone already.
void CloseWindow();

}  // namespace engine
