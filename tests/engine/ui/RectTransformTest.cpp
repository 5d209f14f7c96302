// Interface layout maths: anchors, pivot, size delta, offsets, and the canvas fitted to the screen.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RectTransformTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The screen size outlives a test's objects, so a size set by one test would carry over
        // into the next without this.
        Screen::Reset();
        EngineTest::TearDown();
    }
    // A null parent makes a root. Anchors and pivot stay at their defaults in the middle, so the
    // new rectangle is centred on its parent until a test changes them.
    RectTransform* Make(const char* name, Transform* parent, Vector2 size = {100, 100}) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
};

// The rectangle is in local space, measured from the pivot: x and y give its lower-left corner.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    RectTransform* parent = Make("Parent", nullptr, {400, 200});
    RectTransform* child = Make("Child", parent);
    // Stretched horizontally with a 20-unit margin each side, 50 high, pinned to the top.
    child->SetAnchors({0, 1}, {1, 1});
    child->SetPivot({0.5f, 1});
    child->SetSizeDelta({-40, 50});
    child->SetAnchoredPosition({0, -10});
    // The width is the anchor span plus the size delta, 400 - 40 = 360. With the pivot at the
    // middle of the top edge, the rectangle runs from -180 to 180 and from -50 up to 0.
    ExpectRect(child->rect(), -180, -50, 360, 50);
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -180);  // parent centred at the origin: its top is y 100
    EXPECT_FLOAT_EQ(corners[0].y, 40);
    EXPECT_FLOAT_EQ(corners[2].x, 180);
    EXPECT_FLOAT_EQ(corners[2].y, 90);
    EXPECT_FLOAT_EQ(child->offsetMin().x, 20);
    EXPECT_FLOAT_EQ(child->offsetMax().x, -20);
    EXPECT_FLOAT_EQ(child->offsetMax().y, -10);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
    RectTransform* parent = Make("Parent", nullptr, {400, 200});
    RectTransform* corner = Make("Corner", parent, {10, 10});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-5, -5});
    RectTransform* fill = Make("Fill", parent);
    fill->Stretch();
    RectTransform* inner = Make("Inner", fill, {10, 10});
    inner->SetAnchors({0, 0}, {0, 0});
    inner->SetAnchoredPosition({5, 5});

    // The corner anchor moves from (200, 100) to (400, 300) while the offset of -5 stays, giving
    // (395, 295). Inner is tied to the lower-left of Fill, which grows along: -400 + 5 = -395.
    parent->SetSizeDelta({800, 600});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
    EXPECT_FLOAT_EQ(corner->position().x, 395);
    EXPECT_FLOAT_EQ(corner->position().y, 295);
    ExpectRect(fill->rect(), -400, -300, 800, 600);
    EXPECT_FLOAT_EQ(inner->position().x, -395) << "grandchildren follow a stretched parent";
    EXPECT_FLOAT_EQ(inner->position().y, -295);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* parent = Make("Parent", nullptr, {400, 200});
    RectTransform* child = Make("Child", parent);
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({50, 60});
    // The anchor is the parent's lower-left corner at (-200, -100), so x is -200 + 50.
    EXPECT_FLOAT_EQ(child->localPosition().x, -150);
    // Moving to the parent's centre leaves the child 200 right of and 100 above that anchor, and
    // the anchored position has to follow.
    child->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(200, 100));
}

TEST_F(RectTransformTest, MovingToAnotherParentKeepsTheAnchoredPlacement) {
    // A list whose content hangs from its top edge, as scroll lists do.
    RectTransform* list = Make("List", nullptr, {400, 1000});
    // With the pivot on the top edge at the origin, the list spans y -1000..0 and its middle lies
    // at -500.
    list->SetPivot({0.5f, 1});
    RectTransform* fresh = Make("Fresh", list);
    EXPECT_EQ(fresh->anchoredPosition(), Vector2(0, 0)) << "a new element starts on its anchors";

    GameObject* prefab = nullptr;
    {
        // The prefab is built inside this scope, which closes before the copy is made.
        TemplateScope templating;
        prefab = GameObject::Create("Cell");
        prefab->AddComponent<RectTransform>()->SetAnchoredPosition({0, -60});  // anchored at the middle
    }
    auto* cell = Instantiate(prefab, list->transform())->transformAs<RectTransform>();
    EXPECT_EQ(cell->anchoredPosition(), Vector2(0, -60));
    // The list's middle at -500, less 60.
    EXPECT_FLOAT_EQ(cell->position().y, -560) << "60 below the middle of the list";

    RectTransform* other = Make("Other", nullptr, {200, 200});
    other->SetLocalPosition({500, 0, 0});
    // Passing false keeps the anchored position and lets the world position change: the cell now
    // hangs 60 below the centre of Other.
    cell->SetParent(other, false);
    EXPECT_EQ(cell->anchoredPosition(), Vector2(0, -60));
    EXPECT_FLOAT_EQ(cell->position().y, -60);
    // Passing true does the reverse. World x stays 500, and since the list's anchor is at x 0, the
    // anchored x becomes 500.
    cell->SetParent(list, true);
    EXPECT_FLOAT_EQ(cell->position().x, 500) << "keeping the world position moves the anchored one";
    EXPECT_FLOAT_EQ(cell->anchoredPosition().x, 500);
}

TEST_F(RectTransformTest, OffsetsSetTheCornersAgainstTheAnchors) {
    RectTransform* parent = Make("Parent", nullptr, {400, 200});
    RectTransform* child = Make("Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The corners are (-200 + 10, -100 + 20) and (200 - 30, 100 - 40), so the size is 360 x 140.
    // The local rectangle is centred on the pivot and hides the uneven margins, which is why the
    // world corners are checked too.
    ExpectRect(child->rect(), -180, -70, 360, 140);
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -190);
    EXPECT_FLOAT_EQ(corners[0].y, -80);
    EXPECT_FLOAT_EQ(corners[2].x, 170);
    EXPECT_FLOAT_EQ(corners[2].y, 60);
}

// `match` runs from 0, scale by width, to 1, scale by height; `scale` is the factor expected for
// that screen.
struct ScalerCase {
    int width, height;
    float match;
    float scale;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScalerCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " match " << c.match; }

// Built on the other fixture so that its TearDown resets the screen size each case sets.
class CanvasScalerTest : public RectTransformTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, TheCanvasCoversTheScreenAtTheScalersFactor) {
    const ScalerCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    auto* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = c.match;
    auto* canvas = go->AddComponent<Canvas>();
    // Applies the scale directly, without running a frame. The screen size and the scaler's match
    // have to be set by now.
    canvas->UpdateRoot();
    EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4);
    Vector3 corners[4];
    canvas->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-2);
    EXPECT_NEAR(corners[0].y, 0, 1e-2);
    // In world space the canvas measures screen pixels, from (0, 0) to the screen's size, whatever
    // the factor.
    EXPECT_NEAR(corners[2].x, c.width, 1e-2);
    EXPECT_NEAR(corners[2].y, c.height, 1e-2);
}

// The factors compare the screen with 720 x 1280: 1080 / 720 = 1.5 and 2400 / 1280 = 1.875. In the
// last case the width gives 2 and the height 1; halfway in log space is the square root of 2,
// where a plain average would give 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScalerCase{720, 1280, 0, 1.0f},      // the reference screen
                                           ScalerCase{1080, 2400, 0, 1.5f},     // tall phone, match width
                                           ScalerCase{1080, 2400, 1, 1.875f},   // tall phone, match height
                                           ScalerCase{1536, 2048, 1, 1.6f},     // tablet, match height
                                           ScalerCase{1440, 1280, 0.5f, 1.41421356f}));  // blend in log space

}  // namespace
