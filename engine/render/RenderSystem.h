#pragma once
// The render phase of the frame: builds the frame's draw list from the cameras, renderers and
// canvases, and hands it to the backend (null, offscreen SDL, or the SDL window).
//
// Per camera (by depth): its clear, then world renderers and camera or world-space canvases
// together, by sorting layer, sorting order and distance (farther first). Overlay canvases come
// last, by sorting order.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Render {
public:
    // The draw list of the last rendered frame.
    static const DrawList& lastFrame();
    // Builds the draw list of the scene as it is now (no backend involved).
    static DrawList BuildFrame();
    // The same into `list`, whose room is kept (the render phase builds into the last frame's).
    static void BuildFrame(DrawList& list);
    // The render phase: build, present, and save a requested screenshot.
    static void RenderFrame();

    // Saves the last presented frame as a PNG; false (logged) when the backend keeps no pixels.
    static bool SaveScreenshot(const std::filesystem::path& path);
    // Saves after the frame `frame` (Time::frameCount) has been presented.
    static void RequestScreenshot(const std::filesystem::path& path, int frame);

    static RenderBackend* backend();
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RendererKind kind();
    // False when the window was asked for and could not be opened (the reason is logged).
    static bool ready();

    // Engine module side.
    static void Init(const EngineConfig& config);
    static void Shutdown();
};

}  // namespace engine
