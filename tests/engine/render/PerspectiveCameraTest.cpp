// A turned perspective camera: world points and screen points map both ways, and the ray through a
// screen point passes through the world point shown there.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PerspectiveCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(720, 1280);
        camera = GameObject::Create("Cam")->AddComponent<Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60.0f;
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }
    static void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
    Camera* camera = nullptr;
};

TEST_F(PerspectiveCameraTest, FarPointsCloseInOnTheCentre) {
    // Unturned at the origin: a point 1 up at distance d sits tan-scaled above the centre.
    float tanHalf = std::tan(30.0f * Mathf::Deg2Rad);
    for (float d : {2.0f, 10.0f, 50.0f}) {
        SCOPED_TRACE(d);
        Vector3 v = camera->WorldToViewportPoint({0, 1, d});
        EXPECT_NEAR(v.x, 0.5f, 1e-5f);
        EXPECT_NEAR(v.y, 0.5f + 0.5f / (d * tanHalf), 1e-5f);
        EXPECT_NEAR(v.z, d, 1e-5f);
    }
    // Points the same sideways distance away look nearer the middle the farther they are.
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 5}).x, camera->WorldToScreenPoint({1, 0, 20}).x);
}

TEST_F(PerspectiveCameraTest, TurnedCameraRoundTripsAndRaysMeetTheirPoints) {
    // Looking down on a road from above and behind, as the ball-hop camera does.
    camera->transform()->SetPosition({0, 8, -6});
    camera->transform()->SetEulerAngles({35, 10, 0});
    const Vector3 points[] = {{0, 0, 0}, {3, 0, 10}, {-4, 0.5f, 25}, {2, -1, 4}};
    for (Vector3 p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        Vector3 screen = camera->WorldToScreenPoint(p);
        ASSERT_GT(screen.z, 0.0f);
        ExpectNear(camera->ScreenToWorldPoint(screen), p);
        Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        Vector3 toPoint = p - ray.origin;
        ExpectNear(ray.GetPoint(toPoint.magnitude()), p, 2e-3f);
    }
    // The screen's centre looks straight along the camera's forward.
    Ray middle = camera->ScreenPointToRay({360, 640, 0});
    ExpectNear(middle.direction, camera->transform()->rotation() * Vector3::forward(), 1e-5f);
}

TEST_F(PerspectiveCameraTest, OrthographicRaysRunParallelFromTheNearPlane) {
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->transform()->SetPosition({0, 0, -10});
    Ray a = camera->ScreenPointToRay({0, 0, 0});
    Ray b = camera->ScreenPointToRay({720, 1280, 0});
    ExpectNear(a.direction, Vector3::forward());
    ExpectNear(b.direction, Vector3::forward());
    EXPECT_NEAR(a.origin.z, -10.0f + camera->nearClipPlane, 1e-5f);
    EXPECT_NEAR(b.origin.y - a.origin.y, 10.0f, 1e-4f);
}

TEST(SmoothDampTest, ArrivesWithoutOvershootAndKeepsItsSpeedBetweenCalls) {
    struct Row {
        float smoothTime, maxSpeed;
    };
    for (Row row : {Row{0.5f, 1e9f}, Row{0.1f, 1e9f}, Row{0.5f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << row.smoothTime << " " << row.maxSpeed);
        Vector3 at{0, 0, 0}, velocity{};
        const Vector3 target{10, 0, -4};
        float lastGap = (target - at).magnitude();
        for (int frame = 0; frame < 600; ++frame) {
            at = Vector3::SmoothDamp(at, target, velocity, row.smoothTime, 1.0f / 60.0f, row.maxSpeed);
            float gap = (target - at).magnitude();
            ASSERT_LE(gap, lastGap + 1e-5f) << "frame " << frame;
            lastGap = gap;
        }
        EXPECT_LT(lastGap, 0.05f);
        float velocity1 = 0.0f;
        float x = Mathf::SmoothDamp(0.0f, 1.0f, velocity1, row.smoothTime, 1.0f / 60.0f, row.maxSpeed);
        EXPECT_GT(x, 0.0f);
        EXPECT_LE(x, 1.0f);
        EXPECT_GT(velocity1, 0.0f);
    }
    // A slower spring lags a faster one after the same time.
    Vector3 v1{}, v2{};
    Vector3 slow = Vector3::SmoothDamp({}, {10, 0, 0}, v1, 1.0f, 0.1f);
    Vector3 fast = Vector3::SmoothDamp({}, {10, 0, 0}, v2, 0.1f, 0.1f);
    EXPECT_LT(slow.x, fast.x);
}

}  // namespace
