// Safe areas, canvas scale matching, image fitting and pinning world objects to screen edges, on
// a tall phone and on a tablet.

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/layout/AutoSetMainCamera.h"
#include "presentation/layout/CanvasHelper.h"
#include "presentation/layout/CanvasScaleMatchModifier.h"
#include "presentation/layout/ImageFitHelpers.h"
#include "presentation/layout/WorldObjectPositionController.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::CanvasHelper;
using game::ScreenAnchor;

namespace {

// The tests set a screen size, safe area and platform, build their objects in code, and check the
// layout, mostly after one Step. Those three settings are global, so the fixture puts them back
// after each test.
class ScreenLayoutTest : public testing_support::EngineTest {
protected:
    // Runs before the base class tears down, and also after a failed assertion, so a phone
    // platform or a notched screen can't leak into the next test.
    void TearDown() override {
        Application::platform = "Linux";
        Screen::Reset();
        EngineTest::TearDown();
    }

    // A canvas with a helper, optionally with a "SafeArea" child stretched over it.
    CanvasHelper* PlaceCanvas(const char* name, bool withSafeArea) {
        // The helper is added last, when the "SafeArea" child already exists. It finds that child
        // by itself; without one its safeAreaTransform stays empty.
        ConstructionScope scope;
        auto* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>();
        if (withSafeArea) {
            auto* safe = GameObject::Create("SafeArea", go->transform());
            safe->AddComponent<RectTransform>()->Stretch();
        }
        return go->AddComponent<CanvasHelper>();
    }
};

void ExpectAnchors(const CanvasHelper* h, Vector2 min, Vector2 max) {
    // A failed ASSERT leaves only this function, not the test that called it. It is here to keep
    // the lines below from using an empty transform.
    ASSERT_TRUE(h->safeAreaTransform);
    EXPECT_NEAR(h->safeAreaTransform->anchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(h->safeAreaTransform->anchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(h->safeAreaTransform->anchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(h->safeAreaTransform->anchorMax().y, max.y, 1e-5f);
}

}  // namespace

TEST_F(ScreenLayoutTest, SafeAreaChildIsAnchoredToTheSafeAreaOnPhoneAndTabletScreens) {
    // The expected anchors are the edges of the safe area divided by the screen size. On the phone
    // it runs from y = 90 to 90 + 2200 = 2290 of 2400, and on the tablet from x = 24 to 24 + 1488
    // = 1512 of 1536.
    const struct {
        const char* label;
        int w, h;
        Rect safe;
        Vector2 min, max;
    } cases[] = {
        {"phone with a notch and a home bar", 1080, 2400, {0, 90, 1080, 2200}, {0, 90.0f / 2400}, {1, 2290.0f / 2400}},
        {"tablet with rounded corners", 1536, 2048, {24, 24, 1488, 2000}, {24.0f / 1536, 24.0f / 2048},
         {1512.0f / 1536, 2024.0f / 2048}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Screen::SetSize(c.w, c.h);
        Screen::SetSafeArea(c.safe);
        CanvasHelper* withSafe = PlaceCanvas("Hud", true);
        CanvasHelper* plain = PlaceCanvas("Plain", false);
        // Taken before the first frame, to prove afterwards that a canvas with no safe area child
        // is left as it was.
        Vector2 plainAnchors = plain->rectTransform->anchorMin();
        Step();
        ExpectAnchors(withSafe, c.min, c.max);
        EXPECT_FALSE(plain->safeAreaTransform);
        EXPECT_EQ(plain->rectTransform->anchorMin(), plainAnchors);

        EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), withSafe->safeAreaTransform->sizeDelta());
        EXPECT_EQ(CanvasHelper::GetCanvasSize(), withSafe->rectTransform->sizeDelta());
        Destroy(withSafe->gameObject());
        Destroy(plain->gameObject());
        // After this frame the destroyed helpers must be gone from the static list, or the next
        // screen size would start with old ones still in it.
        Step();
        EXPECT_TRUE(CanvasHelper::instances().empty());
    }
}

TEST_F(ScreenLayoutTest, OnAPhoneTheOldestCanvasAppliesARotatedSafeAreaToAllInTheSameFrame) {
    // The platform decides what is reported: here a rotation counts as a turn, while the desktop
    // test below gets a resize for a new size.
    Application::platform = "Android";
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({0, 90, 1080, 2200});
    CanvasHelper* watcher = PlaceCanvas("NoSafeArea", false);  // oldest: it watches, with nothing to fit
    CanvasHelper* a = PlaceCanvas("A", true);
    CanvasHelper* b = PlaceCanvas("B", true);
    int turns = 0, resizes = 0;
    CanvasHelper::onOrientationChange.AddListener([&] { ++turns; });
    CanvasHelper::onResolutionChange.AddListener([&] { ++resizes; });
    Step();
    ASSERT_EQ(CanvasHelper::instances().front().get(), watcher);

    // Size, orientation and safe area all change before the single Step, so the helpers see one
    // finished rotation. The new area runs from x = 90 to 90 + 2220 = 2310 of 2400 and over the
    // full height.
    Screen::SetSize(2400, 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetSafeArea({90, 0, 2220, 1080});
    Step();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(resizes, 0) << "phones report turns, not resizes";
    EXPECT_TRUE(CanvasHelper::isLandscape());
    for (CanvasHelper* h : {a, b}) ExpectAnchors(h, {90.0f / 2400, 0}, {2310.0f / 2400, 1});
    EXPECT_FALSE(watcher->safeAreaTransform);

    // The next oldest takes over the watch.
    Destroy(watcher->gameObject());
    // This frame takes the destroyed helper off the list, so that A is the oldest by the time the
    // screen turns back.
    Step();
    Screen::SetSize(1080, 2400);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetSafeArea({0, 0, 1080, 2400});
    Step();
    EXPECT_EQ(turns, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
    for (CanvasHelper* h : {a, b}) ExpectAnchors(h, {0, 0}, {1, 1});
}

TEST_F(ScreenLayoutTest, OnADesktopAResizeIsReportedAndSetsLandscapeByShape) {
    Screen::SetSize(720, 1280);
    PlaceCanvas("Hud", true);
    int turns = 0, resizes = 0;
    CanvasHelper::onOrientationChange.AddListener([&] { ++turns; });
    CanvasHelper::onResolutionChange.AddListener([&] { ++resizes; });
    // The size was set before the canvas was placed, so the first frames have no change to report.
    Step(2);
    EXPECT_EQ(resizes, 0);
    Screen::SetSize(1600, 900);
    Step();
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
    Screen::SetSize(900, 1600);
    // The second frame shows that one change is reported once: the total goes from 1 to 2, not to
    // 3.
    Step(2);
    EXPECT_EQ(resizes, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
    EXPECT_EQ(turns, 0);
}

TEST_F(ScreenLayoutTest, ScaleMatchFollowsWidthOnTallScreensAndHeightOnWideOnes) {
    // A match of 0 scales by width and 1 by height. The test is whether the screen's height,
    // scaled to a width of 640, is below the reference height. For 1536 x 2048 it is 853, so
    // height counts and the scale is 2048 / 1137.78 = 1.8. At exactly 9:16 the two heights are
    // equal, which still means width.
    const struct {
        int w, h;
        float match;
        float scale;  // canvas scale factor against 640 x 1137.78
    } cases[] = {
        {1080, 2400, 0, 1080.0f / 640},            // 640 x 2400 / 1080 = 1422 is not below 1137.78
        {720, 1280, 0, 720.0f / 640},              // exactly 9:16
        {1536, 2048, 1, 2048.0f / (640.0f * 16 / 9)},  // 853 is below 1137.78
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        Canvas* canvas = nullptr;
        CanvasScaler* scaler = nullptr;
        game::CanvasScaleMatchModifier* m = nullptr;
        {
            ConstructionScope scope;
            auto* go = GameObject::Create("Canvas");
            go->AddComponent<RectTransform>();
            canvas = go->AddComponent<Canvas>();
            scaler = go->AddComponent<CanvasScaler>();
            scaler->referenceResolution = {640, 640.0f * 16 / 9};
            // Starts halfway, so that both expected values, 0 and 1, can only come from the
            // modifier.
            scaler->matchWidthOrHeight = 0.5f;
            m = go->AddComponent<game::CanvasScaleMatchModifier>();
        }
        // No Step runs between the end of the scope and these checks, so the match and the new
        // scale must both be in place as soon as the scope closes.
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
        EXPECT_FLOAT_EQ(m->lastWidth, float(c.w));
        EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4f) << "the canvas was laid out again at once";
    }
}

TEST_F(ScreenLayoutTest, FitImageToSpriteKeepsTheWidthAndTakesTheSpriteAspect) {
    auto* go = GameObject::Create("Bar");
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 30});
    auto* image = go->AddComponent<Image>();
    game::ImageFitHelpers::FitImageToSprite(image);
    EXPECT_EQ(rect->sizeDelta(), Vector2(200, 30)) << "no sprite: unchanged";

    image->sprite = Sprite::Create(Texture2D::Create(100, 50), {0, 0, 100, 50});
    game::ImageFitHelpers::FitImageToSprite(image);
    // The width of 200 is kept and the height becomes 200 * 50 / 100 = 100; the old height of 30
    // plays no part.
    EXPECT_EQ(rect->sizeDelta(), Vector2(200, 100));

    // An aspect taken from this sprite would be 0 / 0, so the size from the step before has to
    // stand.
    image->sprite = Sprite::Create(Texture2D::Create(4, 4), {0, 0, 0, 0});
    game::ImageFitHelpers::FitImageToSprite(image);
    EXPECT_EQ(rect->sizeDelta(), Vector2(200, 100)) << "a sprite of no size changes nothing";
}

TEST_F(ScreenLayoutTest, WorldObjectsArePinnedToScreenEdgesWithTheOffsetSubtracted) {
    const Vector3 offset{0.5f, -0.5f, 0};
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1536, 2048}}) {
        Screen::SetSize(w, h);
        // The camera's orthographic size of 5 is half the visible height, and the half width
        // follows from the aspect: 2.8125 at 720 x 1280 and 3.75 at 1536 x 2048.
        const float halfW = 5.0f * float(w) / float(h), halfH = 5.0f;
        // The offset is subtracted on both sides, so it shifts the object instead of insetting it.
        // At 720 x 1280 left is -2.8125 - 0.5 = -3.3125 and right is 2.8125 - 0.5 = 2.3125; top is
        // 5 + 0.5 = 5.5 and bottom -5 + 0.5 = -4.5.
        const float left = -halfW - offset.x, right = halfW - offset.x;
        const float top = halfH - offset.y, bottom = -halfH - offset.y;
        // A centred axis keeps the object's own coordinate, without the offset: TOP_CENTER leaves
        // x at 1 and MIDDLE_LEFT leaves y at 2. The three values differ, so a mixed-up axis would
        // show.
        const Vector3 start{1, 2, 3};
        struct Case {
            ScreenAnchor anchor;
            float x, y;
        };
        const Case cases[] = {
            {ScreenAnchor::TOP_LEFT, left, top},        {ScreenAnchor::TOP_CENTER, start.x, top},
            {ScreenAnchor::TOP_RIGHT, right, top},      {ScreenAnchor::MIDDLE_LEFT, left, start.y},
            {ScreenAnchor::MIDDLE_CENTER, start.x, start.y}, {ScreenAnchor::MIDDLE_RIGHT, right, start.y},
            {ScreenAnchor::BOTTOM_LEFT, left, bottom},  {ScreenAnchor::BOTTOM_CENTER, start.x, bottom},
            {ScreenAnchor::BOTTOM_RIGHT, right, bottom},
        };
        auto* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        // Centred on x and y, so the screen edges lie evenly around zero as the expected values
        // assume.
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->AddComponent<Camera>()->orthographicSize = 5;
        std::vector<std::pair<GameObject*, const Case*>> placed;
        for (const auto& c : cases) {
            auto* go = GameObject::Create("Prop");
            go->transform()->SetPosition(start);
            auto* p = go->AddComponent<game::WorldObjectPositionController>();
            p->anchor = c.anchor;
            p->offsetPosition = offset;
            // The pointer refers to the local `cases` array, which lives until the end of this
            // pass of the outer loop.
            placed.emplace_back(go, &c);
        }
        // The objects are placed in this frame, after the anchor and offset have been set on each
        // of them.
        Step();
        for (auto& [go, c] : placed) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " anchor " + std::to_string(int(c->anchor)));
            Vector3 p = go->transform()->position();
            EXPECT_NEAR(p.x, c->x, 1e-4f);
            EXPECT_NEAR(p.y, c->y, 1e-4f);
            EXPECT_FLOAT_EQ(p.z, start.z);
            Destroy(go);
        }
        // The camera goes before the next screen size builds its own, so there is only one with
        // the main camera tag at a time.
        Destroy(camGo);
        Step();
    }
}

TEST_F(ScreenLayoutTest, VideoSurfaceGetsTheMainCamera) {
    auto* camGo = GameObject::Create("Main Camera");
    // The tag marks this as the main camera. It has to exist before the video object is built,
    // because the target is checked right after the scope closes, with no frame in between.
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    platform::VideoPlayer* video = nullptr;
    {
        ConstructionScope scope;
        auto* go = GameObject::Create("Video");
        video = go->AddComponent<platform::VideoPlayer>();
        go->AddComponent<game::AutoSetMainCamera>()->videoPlayer = video;
    }
    EXPECT_EQ(video->targetCamera.get(), cam);
}
