// Entrance animations of interface elements and world objects.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/widgets/ShowAnimation.h"
#include "presentation/widgets/ShowAnimationTranform.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::ShowAnimation;
using game::ShowAnimationTranform;
using game::ShowAnimType;
using game::ShowTransformAnimType;

namespace {

// Place returns a panel that has already taken its hidden pose. Rect fetches the panel's
// RectTransform, so each test can compare the live position and scale with the rest pose.
class EntranceAnimationTest : public testing_support::EngineTest {
protected:
    // Type and delay are assigned while the ConstructionScope is still open, so both are in place
    // before the hidden pose is worked out. The tests rely on this: they read that pose straight
    // after Place returns, with no frame stepped.
    ShowAnimation* Place(ShowAnimType type, bool withImage, float delay = 0) {
        ConstructionScope scope;
        auto* go = GameObject::Create("Panel");
        auto* rt = go->AddComponent<RectTransform>();
        // The rest pose stays away from the defaults of position 0 and scale 1. An animation that
        // ended on the defaults instead of the stored pose would fail the later comparisons.
        rt->SetAnchoredPosition({100, 200});
        rt->SetLocalScale({2, 2, 1});
        if (withImage) go->AddComponent<Image>()->color = {0.2f, 0.4f, 0.6f, 1};
        auto* a = go->AddComponent<ShowAnimation>();
        a->showAnimType = type;
        a->delayTime = delay;
        return a;
    }
    static RectTransform* Rect(ShowAnimation* a) { return a->gameObject()->transformAs<RectTransform>(); }
};

}  // namespace

TEST_F(EntranceAnimationTest, EachTypeStartsHiddenAndArrivesAtRest) {
    // Moves start 3000 units from rest along one axis and keep the other: from the bottom 200 -
    // 3000 = -2800, from the right 100 + 3000 = 3100. Zooms keep the position and change only the
    // scale, from 10 or 0 towards 2.
    const struct {
        ShowAnimType type;
        Vector2 hiddenPos;
        float hiddenScale;
    } cases[] = {
        {ShowAnimType::ZOOM_IN, {100, 200}, 10},   {ShowAnimType::ZOOM_OUT, {100, 200}, 0},
        {ShowAnimType::MOVE_FROM_BOTTOM, {100, -2800}, 2}, {ShowAnimType::MOVE_FROM_TOP, {100, 3200}, 2},
        {ShowAnimType::MOVE_FROM_LEFT, {-2900, 200}, 2},   {ShowAnimType::MOVE_FROM_RIGHT, {3100, 200}, 2},
        {ShowAnimType::SHAKE, {100, 200}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        ShowAnimation* a = Place(c.type, false);
        RectTransform* rt = Rect(a);
        EXPECT_EQ(rt->anchoredPosition(), c.hiddenPos);
        EXPECT_FLOAT_EQ(rt->localScale().x, c.hiddenScale);
        StepSeconds(0.25);
        // SHAKE is left out because its starting pose equals its rest pose, and the shake itself
        // turns the object. For the others the check fails only if position and scale both still
        // have their starting values.
        if (c.type != ShowAnimType::SHAKE) {
            EXPECT_NE(rt->anchoredPosition() == c.hiddenPos && rt->localScale().x == c.hiddenScale, true)
                << "moving halfway";
        }
        // This brings the total to 0.55 s, by which time each type must have finished. The
        // position, scale and angles are compared exactly, so the last frame has to land on the
        // rest pose and not just near it.
        StepSeconds(0.3);
        EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 200));
        EXPECT_EQ(rt->localScale(), Vector3(2, 2, 1));
        EXPECT_EQ(rt->localEulerAngles(), Vector3(0, 0, 0)) << "a shake settles back";
        Destroy(a->gameObject());
    }
}

TEST_F(EntranceAnimationTest, SlidesInAgainEachTimeItIsEnabledEvenWhenDisabledMidway) {
    ShowAnimation* a = Place(ShowAnimType::MOVE_FROM_LEFT, false);
    RectTransform* rt = Rect(a);
    StepSeconds(0.6);
    EXPECT_EQ(rt->anchoredPosition().x, 100);

    a->gameObject()->SetActive(false);
    // No frame is stepped between SetActive and this check, so the hidden pose must be restored by
    // the disabling itself.
    EXPECT_EQ(rt->anchoredPosition().x, -2900) << "3000 units to the left while away";
    a->gameObject()->SetActive(true);
    Step();
    EXPECT_LT(rt->anchoredPosition().x, 0) << "sliding in from the left";
    StepSeconds(0.1);
    a->gameObject()->SetActive(false);  // mid-slide
    // One second is longer than the whole slide. A tween left running on the inactive panel would
    // have carried x to 100 by now.
    StepSeconds(1.0);
    EXPECT_EQ(rt->anchoredPosition().x, -2900) << "the interrupted slide does not finish while away";
    a->gameObject()->SetActive(true);
    StepSeconds(0.6);
    EXPECT_EQ(rt->anchoredPosition().x, 100);
}

TEST_F(EntranceAnimationTest, DelayHoldsTheHiddenPoseAndHideAnimationPlaysTheWayBack) {
    ShowAnimation* a = Place(ShowAnimType::ZOOM_OUT, false, 0.3f);
    RectTransform* rt = Rect(a);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(rt->localScale().x, 0) << "still waiting";
    // 0.25 + 0.6 = 0.85 s covers the 0.3 s delay and the zoom after it.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rt->localScale().x, 2);

    EXPECT_TRUE(InvokeOperation(*a, "HideAnimation", {}));
    // If the 0.3 s delay also applied here, only 0.25 s would remain for the zoom and the scale
    // would not yet be 0.
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(rt->localScale().x, 0) << "no delay on the way back";
}

TEST_F(EntranceAnimationTest, FadeWorksOnTheImageAlphaOnlyAndDoesNothingWithoutAnImage) {
    ShowAnimation* withImage = Place(ShowAnimType::FADE, true);
    Image* image = withImage->GetComponent<Image>();
    // Only the alpha may change. It drops from 1 to 0 before the first frame, while red, green and
    // blue keep the values set in Place.
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0)) << "alpha 0, colour kept";
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    withImage->HideAnimation();
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(image->color.a, 0);

    // Without an Image a fade has nothing to work on, so showing and hiding must both leave the
    // position and scale at rest.
    ShowAnimation* bare = Place(ShowAnimType::FADE, false);
    StepSeconds(0.55);
    bare->HideAnimation();
    StepSeconds(0.55);
    EXPECT_EQ(Rect(bare)->anchoredPosition(), Vector2(100, 200));
    EXPECT_EQ(Rect(bare)->localScale(), Vector3(2, 2, 1));
}

TEST_F(EntranceAnimationTest, WithoutARectangleNothingIsTouched) {
    GameObject* go = nullptr;
    {
        ConstructionScope scope;
        go = GameObject::Create("Plain");
        go->transform()->SetLocalScale({3, 3, 3});
        // ZOOM_OUT would pull the scale to 0 if the component fell back to the plain transform. An
        // unchanged scale of 3 midway shows that it needs a RectTransform to act.
        go->AddComponent<ShowAnimation>()->showAnimType = ShowAnimType::ZOOM_OUT;
    }
    StepSeconds(0.3);
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
}

TEST_F(EntranceAnimationTest, WorldObjectsTakeTheirHiddenPoseInTheFirstFrameAndComeToRest) {
    const struct {
        ShowTransformAnimType type;
        Vector3 hiddenPos;
        float hiddenScale;
    } cases[] = {
        {ShowTransformAnimType::ZOOM_IN, {1, 2, 3}, 5},
        {ShowTransformAnimType::MOVE_FROM_BOTTOM, {1, -2998, 3}, 1},
        {ShowTransformAnimType::MOVE_FROM_RIGHT, {3001, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        GameObject* go = nullptr;
        {
            ConstructionScope scope;
            go = GameObject::Create("Prop");
            go->transform()->SetLocalPosition({1, 2, 3});
            go->AddComponent<ShowAnimationTranform>()->showAnimType = c.type;
        }
        Step();
        Vector3 p = go->transform()->localPosition();
        float s = go->transform()->localScale().x;
        // The pose is read after one frame, when the motion may already have begun, hence the
        // tolerance of 200. That is still small against the 3000 unit offset, so a start at rest
        // would fail for both moves.
        EXPECT_NEAR(Vector3::Distance(p, c.hiddenPos), 0, 200) << "starting from the hidden pose";
        EXPECT_NEAR(s, c.hiddenScale, 0.5f);
        StepSeconds(0.55);
        EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
        EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
        Destroy(go);
    }
}
