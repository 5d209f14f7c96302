#pragma once
// Where a frame's draw list goes.

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string name() const = 0;
    // Draws the frame; with `capture` the pixels are kept for ReadPixels even when the backend
    // would otherwise lose them on presenting (a window).
    virtual void Present(const DrawList& list, bool capture) = 0;
    // The last drawn (or captured) frame's pixels, bottom row first; false when there are none.
    virtual bool ReadPixels(std::vector<Color32>& /*pixels*/, int& /*width*/, int& /*height*/) { return false; }
};

// Draws nothing; the render system keeps the draw list, which is what tests look at.
class NullRenderBackend final : public RenderBackend {
public:
    std::string name() const override { return "null"; }
    void Present(const DrawList& /*list*/, bool /*capture*/) override {}
};

}  // namespace engine
