// Drawing into pixels: the offscreen renderer (no display) and the window backend on SDL's
// invisible driver, both saved as PNG screenshots.

#include <gtest/gtest.h>

#include <set>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ScreenshotTest : public testing_support::EngineTest {
protected:
    // The renderer comes from a member, so a derived fixture can choose another one without
    // repeating the frame size.
    void Configure(EngineConfig& config) override {
        config.renderer = kind;
        config.screenWidth = 180;  // small frames keep the software renderer quick
        config.screenHeight = 320;
    }
    void Build() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        // The orthographic size is half the view's height: 3.2 units over 320 pixels make 100
        // pixels per unit. With sprites of 100 pixels per unit, one texture pixel covers one
        // screen pixel, and the world origin falls at screen (90, 160).
        c->orthographicSize = 1.6f;  // 100 pixels per unit
        c->backgroundColor = Color::black();
        auto sprite = Sprite::FromTexture(Texture2D::Create(100, 100), 100);
        auto add = [&](const char* name, Vector3 at, Color color, int order) {
            auto* go = GameObject::Create(name);
            go->transform()->SetPosition(at);
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = sprite;
            sr->color = color;
            sr->sortingOrder = order;
        };
        // Blue is created last but sorts under red where they overlap (x 40..90 on screen).
        add("Red", {-0.25f, 0, 0}, Color::red(), 2);
        add("Blue", {0.25f, 0, 0}, Color::blue(), 1);
        auto* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        auto* go = GameObject::Create("Bar", canvasGo->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // Both anchors sit in the canvas's bottom left corner, so the anchored position below
        // counts in pixels from there and the size delta is the bar's full size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({100, 20});
        rt->SetAnchoredPosition({50, 30});  // x 0..100, y 20..40
        auto* image = go->AddComponent<Image>();
        image->color = Color::green();
        image->type = Image::Type::Filled;
        image->fillMethod = FillMethod::Horizontal;
        // Half of a bar that spans x 0 to 100 fills x 0 to 50, which is why the test samples x 25
        // and x 75.
        image->fillAmount = 0.5f;
    }
    // Pixel (x, y) from the bottom left of the last frame.
    Color32 Pixel(int x, int y) {
        // The pixels are read from the backend again on each call, so a test has to step a frame
        // before it samples. Width and height start at zero, so a read that fails without setting
        // them ends at the range check and never indexes the empty vector.
        std::vector<Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(Render::backend()->ReadPixels(px, w, h));
        if (x < 0 || y < 0 || x >= w || y >= h) return {};
        // Rows are stored bottom first without padding, so (65, 160) in a frame 180 wide is
        // element 160 * 180 + 65 = 28865.
        return px[size_t(y) * size_t(w) + size_t(x)];
    }
    RendererKind kind = RendererKind::Offscreen;
};

TEST_F(ScreenshotTest, OffscreenFramesShowSortedSpritesAndFillsAndSaveAsPng) {
    Build();
    Step();
    EXPECT_EQ(Pixel(5, 300), (Color32{0, 0, 0, 255})) << "the camera's background";
    // Red is centred at 90 - 25 = 65 and covers x 15 to 115. Blue is centred at 115 and covers x
    // 65 to 165. Column 65 therefore belongs to both, while column 120 below is blue alone.
    EXPECT_EQ(Pixel(65, 160), (Color32{255, 0, 0, 255})) << "red has the higher order";
    EXPECT_EQ(Pixel(120, 160), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(25, 30), (Color32{0, 255, 0, 255})) << "the filled half of the bar";
    EXPECT_EQ(Pixel(75, 30), (Color32{0, 0, 0, 255})) << "the empty half";

    auto file = dataDir / "shots" / "frame.png";
    ASSERT_TRUE(Render::SaveScreenshot(file));
    Texture2D png;
    ASSERT_TRUE(png.LoadImage(*Files::ReadAll(file)));
    EXPECT_EQ(png.width(), 180);
    EXPECT_EQ(png.height(), 320);
    EXPECT_EQ(png.GetPixel32(65, 160), (Color32{255, 0, 0, 255})) << "rows are saved the right way up";
}

TEST_F(ScreenshotTest, TheConfiguredScreenshotIsTakenOnItsFrame) {
    // The fixture has already started the engine with its own settings. The screenshot file and
    // frame are part of the configuration, so the engine is shut down and started again with them.
    Engine::Shutdown();
    EngineConfig config;
    config.dataDir = dataDir;
    config.openLogFile = false;
    config.renderer = RendererKind::Offscreen;
    config.screenWidth = 180;
    config.screenHeight = 320;
    config.screenshotFile = dataDir / "third.png";
    config.screenshotFrame = 3;
    Engine::Init(std::move(config));
    Build();
    // Two frames must leave no file and the third must write it, which pins the frame count as
    // starting from one.
    Step(2);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "third.png"));
    Step();
    EXPECT_TRUE(std::filesystem::exists(dataDir / "third.png"));
}

TEST_F(ScreenshotTest, TheNullRendererHasNoPixelsToSave) {
    Engine::Shutdown();
    EngineConfig config;
    config.dataDir = dataDir;
    config.openLogFile = false;
    // No renderer is chosen here, so the configuration's default applies, and this test relies on
    // that default being the one without pixels.
    Engine::Init(std::move(config));
    Step();
    EXPECT_FALSE(Render::SaveScreenshot(dataDir / "none.png"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "keeps no pixels"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "none.png"));
}

class WindowBackendTest : public ScreenshotTest {
protected:
    void SetUp() override {
        // This has to come before the base SetUp, which starts the engine with the configuration
        // that reads this member. Set afterwards, it would leave the engine on the offscreen
        // renderer.
        kind = RendererKind::Window;  // on SDL's dummy video driver, which the test main selects
        ScreenshotTest::SetUp();
    }
};

TEST_F(WindowBackendTest, TheWindowDrawsAndCapturesTheFrameAtTheLogicalSize) {
    ASSERT_TRUE(Render::ready());
    EXPECT_EQ(Render::backend()->name(), "window");
    Build();
    std::vector<Color32> px;
    int w = 0, h = 0;
    Step();
    EXPECT_FALSE(Render::backend()->ReadPixels(px, w, h)) << "a window keeps pixels only of captured frames";
    // The delay of 0 asks for the very next frame, so the single step below both draws and
    // captures it. That capture is also what lets Pixel succeed afterwards, where the read above
    // was refused.
    Render::RequestScreenshot(dataDir / "window.png", 0);
    Step();
    ASSERT_TRUE(std::filesystem::exists(dataDir / "window.png"));
    EXPECT_EQ(Pixel(65, 160), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(120, 160), (Color32{0, 0, 255, 255}));
}

}  // namespace
