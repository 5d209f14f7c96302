// Pictures that cover most of the offscreen screen: SDL's software renderer mishandles very large
// textured triangles, so the drawer splits them; the picture must still come out whole.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class LargePictureTest : public testing_support::EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        config.renderer = RendererKind::Offscreen;
        config.screenWidth = 720;
        config.screenHeight = 1280;
    }
};

TEST_F(LargePictureTest, AFullScreenTexturedPictureDrawsWhole) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 6.4f;  // 100 pixels per unit
    c->backgroundColor = Color::black();
    // A two-colour texture so a wrong texture coordinate shows up as the wrong colour.
    auto tex = Texture2D::Create(720, 1280);
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
            tex->mutablePixels()[size_t(y) * 720 + size_t(x)] = x < 360 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    tex->Apply();
    auto* go = GameObject::Create("Backdrop");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromTexture(tex, 100);
    go->transform()->SetLocalScale({1.05f, 1.05f, 1});
    Step();
    std::vector<Color32> px;
    int w = 0, h = 0;
    ASSERT_TRUE(Render::backend()->ReadPixels(px, w, h));
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y : {2, 300, 640, 1000, 1277}) {
        EXPECT_EQ(at(10, y), (Color32{255, 0, 0, 255})) << "left half at y " << y;
        EXPECT_EQ(at(700, y), (Color32{0, 0, 255, 255})) << "right half at y " << y;
    }
}

}  // namespace
