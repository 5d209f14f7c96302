// A pose frozen at the health bar's value, and the ball-hop pool that takes effects back.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "modes/hop/Pool.h"
#include "presentation/widgets/HealthBarAnimation.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::HealthBarAnimation;

namespace {

// The chain under test runs from the slider through the source function to the pose component,
// which sets the animator. The resulting x of the character shows which point of the clip is being
// held.
class HealthBarAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* barGo = GameObject::Create("HealthBar");
        barGo->AddComponent<RectTransform>();
        slider = barGo->AddComponent<Slider>();
        slider->SetValue(0.5f);
        // The pose moves its object from x 0 to x 10 over the state.
        auto clip = AnimationClip::Create("Pose", 1.0f);
        // The curve makes x ten times the value shown: 0.5 puts the character at 5 and 0.8 at 8.
        // Idle has no clip, so x follows the curve only once the component has selected the Pose
        // state.
        clip->AddCurve("", "Transform", "localPosition.x", {{0, 0}, {1, 10}});
        auto controller = AnimatorController::Create("HealthPose");
        controller->AddState("Idle", nullptr);
        controller->AddState("Pose", clip);
        auto* go = GameObject::Create("Character");
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        pose = go->AddComponent<HealthBarAnimation>();
        pose->animator = animator;
        pose->animationName = "Pose";
        // The source is shared by the whole class and refers to this fixture, so each SetUp
        // installs its own. Returning null while playing is false stands for having no health bar
        // to read.
        HealthBarAnimation::SetHealthSliderSource([this]() -> Slider* { return playing ? slider : nullptr; });
    }
    float X() const { return pose->transform()->localPosition().x; }

    Slider* slider = nullptr;
    HealthBarAnimation* pose = nullptr;
    bool playing = true;
};

}  // namespace

TEST_F(HealthBarAnimationTest, FollowsTheHealthBarAndHoldsThePoseFrozen) {
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.5f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_EQ(pose->animator->speed, 0.0f);
    // Thirty frames are half a second. At normal speed the one-second clip would have run on to
    // its end, with x at 10.
    Step(30);
    EXPECT_NEAR(X(), 5.0f, 1e-4f) << "frozen, not playing on";

    slider->SetValue(0.8f);
    Step();
    EXPECT_NEAR(X(), 8.0f, 1e-4f);
    slider->SetValue(0.2f);
    Step();
    EXPECT_NEAR(X(), 2.0f, 1e-4f);

    // The fall is only 0.00005. The held value must stay at 0.2 exactly enough to tell it from
    // 0.19995.
    slider->SetValue(0.19995f);  // a fall within the noise is not a fall
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.2f);

    // The slider has not moved since, yet the pose must change: 1 - 0.2 = 0.8, which gives x = 8.
    // The direction is therefore applied each frame and not only when the value changes.
    pose->isReverse = true;
    Step();
    EXPECT_NEAR(X(), 8.0f, 1e-4f) << "reversed: 1 - value";
}

TEST_F(HealthBarAnimationTest, IgnoredDirectionsKeepTheLastValue) {
    // The stored value starts at -1, so the first reading of 0.5 looks like a rise. It must be
    // accepted even though rises are switched off.
    pose->runWhenIncrease = false;
    Step();  // the first reading is always taken
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.5f);
    slider->SetValue(0.9f);
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.5f);
    // Changes are judged against the held value. After 0.9 was ignored that is still 0.5, so 0.3
    // counts as a fall and is taken.
    slider->SetValue(0.3f);
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.3f);

    pose->runWhenIncrease = true;
    pose->runWhenDescrease = false;
    slider->SetValue(0.1f);
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.3f);
    slider->SetValue(0.6f);
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.6f);
    EXPECT_NEAR(X(), 6.0f, 1e-4f);
}

TEST_F(HealthBarAnimationTest, DoesNothingWhileNoMatchIsPlaying) {
    playing = false;
    pose->transform()->SetLocalPosition({42, 0, 0});
    Step(5);
    // -1 means that nothing has been read yet. The animator must also keep its normal speed, since
    // freezing it is part of applying a pose.
    EXPECT_FLOAT_EQ(pose->lastValue(), -1.0f);
    EXPECT_EQ(pose->animator->speed, 1.0f);
    playing = true;
    Step();
    EXPECT_NEAR(X(), 5.0f, 1e-4f);

    pose->animator = nullptr;  // a missing animator only stops the pose
    slider->SetValue(0.7f);
    Step();
    EXPECT_FLOAT_EQ(pose->lastValue(), 0.7f);
}

TEST_F(HealthBarAnimationTest, PoolTakesItemsBackUnderTheirTemplateNameAndClearsTheirHit) {
    auto* pool = GameObject::Create("Pool")->AddComponent<game::Pool>();
    GameObject* templ = nullptr;
    {
        // The TemplateScope marks the object as a template to copy from, not a live object. The
        // copy gets the (Clone) suffix, which ReturnItem must remove again.
        TemplateScope templating;
        templ = GameObject::Create("Tile");
    }
    pool->prefab = templ;
    auto controller = AnimatorController::Create("Tile");
    controller->AddTrigger("Perfect");
    controller->AddState("Idle", nullptr);
    GameObject* item = Instantiate(templ);
    auto* animator = item->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The trigger is left set on purpose of the check below: an item put back into the queue with
    // its hit still pending would play it when next used.
    animator->SetTrigger("Perfect");
    EXPECT_EQ(item->name, "Tile(Clone)");

    pool->ReturnItem(item, false);
    EXPECT_EQ(item->name, "Tile");
    EXPECT_FALSE(item->activeSelf());
    EXPECT_FALSE(animator->GetBool("Perfect"));
    // Returning null must add nothing, so the queue still holds just the one item.
    pool->ReturnItem(nullptr, false);
    ASSERT_EQ(pool->queued().size(), 1u);
    EXPECT_EQ(pool->queued().front().get(), item);
}
