// The offscreen renderer draws a frame only when its pixels are read, yet reads back what drawing
// every frame would have left: a frame that starts with a clear stands alone, while frames that
// do not clear paint over the ones before them, however many of them go unread.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlBackends.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;

constexpr int kSize = 16;

DrawCommand Clear(Color color) {
    DrawCommand c;
    c.kind = DrawKind::Clear;
    c.color = color;
    return c;
}

// A plain rectangle over the columns x0..x1 of the whole height.
DrawCommand Band(float x0, float x1, Color color) {
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.color = color;
    const engine::Vector2 corners[4] = {{x0, 0}, {x0, float(kSize)}, {x1, float(kSize)}, {x1, 0}};
    engine::SetCorners(c, corners);
    return c;
}

class OffscreenDeferredDrawTest : public testing_support::EngineTest {
protected:
    // The red channel of each column's middle pixel after the frames.
    static std::vector<int> RedAcross(const std::vector<DrawList>& frames) {
        std::unique_ptr<engine::RenderBackend> backend = engine::CreateOffscreenBackend(kSize, kSize);
        EXPECT_NE(backend, nullptr);
        if (!backend) return {};
        for (const DrawList& f : frames) backend->Present(f, false);
        std::vector<Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(backend->ReadPixels(px, w, h));
        std::vector<int> red;
        for (int x = 0; x < w; x += 4) red.push_back(px[size_t(h / 2) * size_t(w) + size_t(x)].r);
        return red;
    }
};

TEST_F(OffscreenDeferredDrawTest, UnreadFramesLeaveWhatDrawingEachWouldHave) {
    const Color red = Color::red(), black = Color::black();
    struct Case {
        const char* name;
        std::vector<DrawList> frames;
        std::vector<int> red;  // columns 0, 4, 8, 12
    };
    std::vector<DrawList> manyBands = {{Clear(black)}};
    for (int i = 0; i < 12; ++i) manyBands.push_back({Band(float(i), float(i + 1), red)});  // never clear
    const Case cases[] = {
        {"the last frame clears", {{Clear(red)}, {Clear(black), Band(4, 8, red)}}, {0, 255, 0, 0}},
        {"later frames paint over it", {{Clear(black)}, {Band(0, 4, red)}, {Band(12, 16, red)}}, {255, 0, 0, 255}},
        {"more unread frames than it keeps", manyBands, {255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RedAcross(c.frames), c.red);
    }
}

}  // namespace
