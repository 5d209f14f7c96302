// Flat quads seen by a perspective camera: drawn far to near in their material's colour (and its
// tweens), left out when behind the camera, and rasterised as trapezoids by the offscreen renderer.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/RenderTweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class QuadRendererTest : public testing_support::EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        config.renderer = RendererKind::Offscreen;
        config.screenWidth = 180;
        config.screenHeight = 320;
    }
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60.0f;
        camera->backgroundColor = Color::black();
        go->transform()->SetPosition({0, 6, -6});
        go->transform()->SetEulerAngles({30, 0, 0});
    }
    QuadRenderer* Quad(const char* name, Vector3 at, Vector2 size, std::shared_ptr<Material> m) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* q = go->AddComponent<QuadRenderer>();
        q->size = size;
        q->sharedMaterial = std::move(m);
        return q;
    }
    std::vector<const DrawCommand*> Quads() {
        std::vector<const DrawCommand*> out;
        for (const DrawCommand& c : Render::lastFrame())
            if (c.kind == DrawKind::Quad) out.push_back(&c);
        return out;
    }
    Color32 Pixel(int x, int y) {
        std::vector<Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(Render::backend()->ReadPixels(px, w, h));
        if (x < 0 || y < 0 || x >= w || y >= h) return {};
        return px[size_t(y) * size_t(w) + size_t(x)];
    }
    Camera* camera = nullptr;
};

TEST_F(QuadRendererTest, FarQuadsDrawFirstInTheirMaterialsColour) {
    auto road = std::make_shared<Material>("Road");
    road->SetColor("_TintColor", Color(0, 0, 1, 0.4f));
    auto platform = std::make_shared<Material>("Platform");
    platform->SetColor(Color::red());
    QuadRenderer* strip = Quad("Strip", {0, -0.2f, 6}, {9, 2}, road);
    strip->colorProperty = "_TintColor";
    Quad("Near", {0, 0, 2}, {2, 2}, platform);
    Quad("Far", {2, 0, 20}, {2, 2}, platform);
    Quad("Behind", {0, 0, -12}, {2, 2}, platform);  // behind the camera: never drawn
    Step();
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0]->objectName, "Far");
    EXPECT_EQ(quads[1]->objectName, "Strip");
    EXPECT_EQ(quads[2]->objectName, "Near");
    EXPECT_EQ(quads[1]->color, Color(0, 0, 1, 0.4f));
    // Seen in perspective, a quad's far edge (corners 1 and 2) is narrower than its near edge.
    const DrawCommand& near = *quads[2];
    EXPECT_LT(near.corners[2].x - near.corners[1].x, near.corners[3].x - near.corners[0].x);
    EXPECT_GT(near.corners[1].y, near.corners[0].y);

    // A theme tween of the shared material recolours every quad that uses it.
    tween::MaterialColorTo(platform, "_Color", Color::green(), 0.5f);
    StepSeconds(0.6);
    for (const DrawCommand* q : Quads())
        if (q->objectName != "Strip") {
            EXPECT_EQ(q->color, Color::green()) << q->objectName;
        }
}

TEST_F(QuadRendererTest, TheOffscreenRendererFillsTheTrapezoid) {
    auto platform = std::make_shared<Material>("Platform");
    platform->SetColor(Color::white());
    QuadRenderer* q = Quad("Road", {0, 0, 8}, {4, 10}, platform);
    Step();
    ASSERT_EQ(Quads().size(), 1u);
    const DrawCommand& cmd = *Quads()[0];
    // Rows near the bottom edge of the quad are wider than rows near its far edge.
    std::vector<Color32> px;
    int w = 0, h = 0;
    ASSERT_TRUE(Render::backend()->ReadPixels(px, w, h));
    auto rowWidth = [&](int y) {
        int n = 0;
        for (int x = 0; x < w; ++x) n += px[size_t(y) * size_t(w) + size_t(x)].r > 200 ? 1 : 0;
        return n;
    };
    int lowY = int(cmd.corners[0].y) + 3, highY = int(cmd.corners[1].y) - 3;
    ASSERT_LT(lowY, highY);
    EXPECT_GT(rowWidth(lowY), rowWidth(highY) + 2);
    EXPECT_GT(rowWidth(highY), 0);
    EXPECT_EQ(Pixel(2, 318).r, 0);  // the background around it
    q->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
