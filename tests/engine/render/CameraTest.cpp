// Orthographic camera maths between screen, viewport and world, on portrait and landscape screens.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Checks that an orthographic camera converts points between screen, viewport and world
// consistently, and which camera Camera::main picks. Each row sets the screen size, places a
// camera, and takes one screen point to the world, back again, and through the viewport to the
// same world point. The test of Camera::main has no fixture, so it starts and shuts down the
// engine itself.
struct CameraCase {
    int width, height;
    float size;
    Vector3 position;
    Vector3 screen;     // a screen point...
    Vector3 expected;   // ...and the world point it shows
};

// GoogleTest finds this by argument-dependent lookup to describe a row, so it must stay in the
// namespace of CameraCase.
void PrintTo(const CameraCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " size " << c.size << " screen (" << c.screen.x << ", " << c.screen.y << ")";
}

class CameraTest : public testing_support::EngineTest, public ::testing::WithParamInterface<CameraCase> {
protected:
    void TearDown() override {
        // The screen size is static state and would otherwise carry over into later tests.
        Screen::Reset();
        EngineTest::TearDown();
    }
};

TEST_P(CameraTest, ScreenAndWorldPointsMapBothWays) {
    const CameraCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    auto* go = GameObject::Create("Cam");
    go->transform()->SetPosition(c.position);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = c.size;
    EXPECT_FLOAT_EQ(cam->aspect(), float(c.width) / float(c.height));
    // The z of the screen point is a distance in front of the camera: in the second row, -10 + 10
    // gives world z 0.
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.expected.x, 1e-4);
    EXPECT_NEAR(w.y, c.expected.y, 1e-4);
    EXPECT_NEAR(w.z, c.expected.z, 1e-4);
    Vector3 back = cam->WorldToScreenPoint(w);
    // The tolerance is wider here because the result is in pixels: at 100 pixels per unit, a small
    // world error grows a hundredfold.
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    Vector3 v = cam->ScreenToViewportPoint(c.screen);
    Vector3 wv = cam->ViewportToWorldPoint(v);
    EXPECT_NEAR(wv.x, w.x, 1e-4);
    EXPECT_NEAR(wv.y, w.y, 1e-4);
}

// In the last row, x 320 of 1280 is a quarter across, so it lies 0.25 * 17.78 = 4.44 left of the
// camera at -2, giving -6.44. The y of 540 is three quarters up, 2.5 above the centre.
INSTANTIATE_TEST_SUITE_P(
    Aspects, CameraTest,
    ::testing::Values(
        // Portrait 9:16, size 6.4: the view is 7.2 x 12.8 units, 100 pixels per unit.
        CameraCase{720, 1280, 6.4f, {0, 0, -10}, {0, 0, 0}, {-3.6f, -6.4f, -10}},
        CameraCase{720, 1280, 6.4f, {1, 2, -10}, {720, 1280, 10}, {4.6f, 8.4f, 0}},
        CameraCase{720, 1280, 6.4f, {0, 0, -10}, {360, 640, 0}, {0, 0, -10}},
        // Landscape 16:9, size 5: the view is 17.78 x 10 units.
        CameraCase{1280, 720, 5.0f, {0, 0, -10}, {1280, 0, 0}, {8.888889f, -5.0f, -10}},
        CameraCase{1280, 720, 5.0f, {-2, 0, 0}, {320, 540, 0}, {-6.444444f, 2.5f, 0}}));

TEST(CameraMainTest, PrefersTheTaggedCameraAndSkipsDisabledOnes) {
    // Declared first so that the folder outlives the engine, which uses it as its data directory
    // until Shutdown.
    testing_support::TempFolder folder;
    EngineConfig config;
    config.dataDir = folder.path();
    config.openLogFile = false;
    Engine::Init(std::move(config));
    auto* a = GameObject::Create("A")->AddComponent<Camera>();
    auto* b = GameObject::Create("B");
    b->tag = "MainCamera";
    auto* bc = b->AddComponent<Camera>();
    // A was created first, so it is the tag that decides here, not the order.
    EXPECT_EQ(Camera::main(), bc);
    bc->SetEnabled(false);
    EXPECT_EQ(Camera::main(), a) << "an untagged camera stands in when no tagged one is enabled";
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Engine::Shutdown();
}

}  // namespace
