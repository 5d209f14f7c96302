// Camera shake, idle wobbles, spins and sways.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "presentation/widgets/CameraShake.h"
#include "presentation/widgets/MovingLoop.h"
#include "presentation/widgets/RotationLoop.h"
#include "presentation/widgets/ShakeRandom.h"
#include "presentation/widgets/Spinner.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::CameraShake;

namespace {

class MotionWidgetsTest : public testing_support::EngineTest {
protected:
    // The tag is what makes this the main camera. The shaker looks for it when no transform has
    // been assigned, so the camera must be placed before the shaker is first asked for.
    Camera* PlaceCamera(Vector3 at) {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetLocalPosition(at);
        return go->AddComponent<Camera>();
    }
};

}  // namespace

TEST_F(MotionWidgetsTest, ShakeJittersTheMainCameraAndEndsExactlyAtRest) {
    const Vector3 rest{1, 2, -10};
    Camera* cam = PlaceCamera(rest);
    CameraShake* shake = CameraShake::Instance();
    ASSERT_TRUE(shake);
    EXPECT_TRUE(logs->Contains(LogLevel::Warning,
                               "[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform."));
    EXPECT_EQ(shake->camTransform.get(), cam->transform());
    EXPECT_EQ(shake, CameraShake::Instance()) << "one game-wide shaker";
    Step();

    EXPECT_TRUE(InvokeOperation(*shake, "Shake", 1.0f));
    float farthest = 0;
    int frames = 0;
    // The shaker counts its remaining time down to zero. The limit of 1000 frames keeps the test
    // from hanging if that never happens.
    while (shake->shakeDuration > 0 && frames < 1000) {
        Step();
        ++frames;
        float d = Vector3::Distance(cam->transform()->localPosition(), rest);
        farthest = std::max(farthest, d);
        EXPECT_LE(d, 0.7f + 1e-4f) << "within amount x time left";
    }
    EXPECT_GT(farthest, 0.05f) << "it did move";
    EXPECT_NEAR(frames, 60, 1) << "1 s of game time";
    Step();
    EXPECT_EQ(cam->transform()->localPosition(), rest) << "exactly at rest";
    EXPECT_EQ(shake->shakeDuration, 0);

    // Anything else that moves the camera is overruled: the next frame puts it back to the rest
    // position, even with no shake running.
    cam->transform()->SetLocalPosition({5, 5, 5});
    Step();
    EXPECT_EQ(cam->transform()->localPosition(), rest) << "held at rest while not shaking";
}

TEST_F(MotionWidgetsTest, ShakeRandomWobblesOnItsIntervalAndStopsWithItsObject) {
    auto* go = GameObject::Create("Prop");
    auto* wobble = go->AddComponent<game::ShakeRandom>();
    wobble->minTime = 0.5f;
    wobble->maxTime = 0.8f;
    wobble->timeShake = 0.5f;
    Step();
    EXPECT_GE(wobble->interval(), 0.5f);
    EXPECT_LE(wobble->interval(), 0.8f);
    EXPECT_TRUE(tween::IsTweening(wobble));

    // One frame has already passed, so stopping 0.05 s short of the interval leaves the wobble
    // about two frames away.
    StepSeconds(wobble->interval() - 0.05);
    EXPECT_EQ(go->transform()->localEulerAngles(), Vector3(0, 0, 0)) << "still waiting";
    bool turned = false;
    // Twenty frames are a third of a second, enough to get past the remaining wait and well into
    // the 0.5 s shake.
    for (int i = 0; i < 20; ++i) {
        Step();
        turned = turned || std::fabs(go->transform()->localEulerAngles().z) > 1;
    }
    EXPECT_TRUE(turned);
    // The key is made while the component still exists. The later query can then use it without
    // touching the destroyed object.
    const TweenId key(wobble);
    Destroy(go);
    Step();
    EXPECT_FALSE(tween::IsTweening(key));
}

TEST_F(MotionWidgetsTest, RotationLoopAndSpinnerTurnSteadily) {
    auto* loopGo = GameObject::Create("Wheel");
    loopGo->AddComponent<game::RotationLoop>()->timePerLoop = 2.0f;
    auto* spinGo = GameObject::Create("Spinner");
    auto* progress = GameObject::Create("Progress", spinGo->transform())->AddComponent<RectTransform>();
    spinGo->AddComponent<game::Spinner>()->Progress = progress;
    Step();
    const double start = Time::timeAsDouble;
    StepSeconds(0.5);
    double elapsed = Time::timeAsDouble - start;

    // Brings the angle into the range from 0 to 360, so a turn reported as -90 compares as 270.
    auto angle = [](Transform* t) { return std::fmod(t->localEulerAngles().z + 360.0f, 360.0f); };
    // Both started turning in the first frame.
    const double turning = elapsed + 1.0 / 60;
    // With 0.5 s stepped and one frame before it, turning is about 0.517 s and the wheel stands
    // near 93 degrees.
    EXPECT_NEAR(angle(loopGo->transform()), 180 * turning, 0.5) << "360 degrees per 2 s, linearly";
    EXPECT_NEAR(angle(progress), 100 * turning, 0.5);
    // Two more seconds are exactly one loop, so the expected angle stays the same although the
    // wheel has kept turning.
    StepSeconds(2.0);
    EXPECT_NEAR(angle(loopGo->transform()), 180 * turning, 0.5) << "the same angle one loop later";
}

TEST_F(MotionWidgetsTest, SwaysOnlyAlongXWithinItsRange) {
    auto* world = GameObject::Create("Cloud");
    world->transform()->SetPosition({0, 4, 2});
    auto* sway = world->AddComponent<game::MovingLoop>();
    auto* uiGo = GameObject::Create("Banner");
    auto* rt = uiGo->AddComponent<RectTransform>();
    rt->SetAnchoredPosition({0, 50});
    auto* uiSway = uiGo->AddComponent<game::MovingLopUI>();
    uiSway->range = 40;
    // The sign of the speed is random, so only its size can be checked. The loop below must
    // likewise hold for either starting direction.
    EXPECT_FLOAT_EQ(std::fabs(sway->speed), 2.0f) << "the direction is drawn, not the speed";

    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 240; ++i) {
        Step();
        Vector3 p = world->transform()->position();
        // The world object stays within its default range of 3, while the interface element uses
        // the 40 set above. Both must leave the other coordinates exactly as they were placed.
        EXPECT_LE(std::fabs(p.x), 3.0f + 1e-4f);
        EXPECT_EQ(p.y, 4);
        EXPECT_EQ(p.z, 2);
        EXPECT_LE(std::fabs(rt->anchoredPosition().x), 40.0f + 1e-3f);
        EXPECT_EQ(rt->anchoredPosition().y, 50);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_LT(minX, -2.9f) << "4 s covers more than a full swing";
    EXPECT_GT(maxX, 2.9f);

    // The object is switched off and on after the speed is cleared, so the sway begins again
    // without speed. It must then take a definite place, x = 3, not an undefined one.
    sway->speed = 0;
    world->SetActive(false);
    world->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(world->transform()->position().x, 3.0f) << "a sway without speed stands at one end";
}
