// The ball-hop stage's small components: the camera that follows the ball, the trigger relay
// between colliders, and the star the ball collects.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "modes/hop/CameraFollow.h"
#include "modes/hop/ColliderDetector.h"
#include "modes/hop/Star.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Builds a small scene for each test, advances it frame by frame with Step or StepSeconds, and
// then reads transforms, counters or object lifetimes. Colliders are moved between steps, so an
// overlap is found by the frames that follow the move. CountingTrigger stands in for whatever a
// relay would set off, and its counter shows a repeated firing as well as a missed one.
class CountingTrigger : public engine::ComponentOf<CountingTrigger, DoTrigger> {
public:
    int fired = 0;
    void Trigger() override { ++fired; }
};

class StageUtilitiesTest : public testing_support::EngineTest {};

TEST_F(StageUtilitiesTest, TheCameraKeepsItsOffsetAndCatchesUpSmoothly) {
    auto* ball = GameObject::Create("Ball");
    auto* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 6, -8});
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->target = ball->transform();
    // This frame runs with the ball still at the origin, which fixes the offset at (0, 6, -8)
    // before the ball moves. With the ball at z 10 the camera must end at z 10 - 8 = 2.
    Step();
    ball->transform()->SetPosition({0, 0, 10});
    Step();
    const float firstStep = cam->transform()->position().z;
    EXPECT_GT(firstStep, -8.0f);
    EXPECT_LT(firstStep, 2.0f);  // not there at once
    StepSeconds(5.0);
    EXPECT_NEAR(cam->transform()->position().z, 2.0f, 0.01f);
    EXPECT_NEAR(cam->transform()->position().y, 6.0f, 0.01f);
}

TEST_F(StageUtilitiesTest, TheRelayFiresItsTriggersOnlyForTheIdsItListensFor) {
    auto* gate = GameObject::Create("Gate");
    gate->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* relay = gate->AddComponent<ColliderDetector>();
    relay->otherIDs = {"ball"};
    auto* a = GameObject::Create("A")->AddComponent<CountingTrigger>();
    auto* b = GameObject::Create("B")->AddComponent<CountingTrigger>();
    relay->triggers = {a, b};

    auto* stranger = GameObject::Create("Stranger");
    stranger->transform()->SetPosition({0, 0, 5});
    stranger->AddComponent<engine::SphereCollider>();
    stranger->AddComponent<ColliderDetector>()->myID = "rock";
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0, 9});
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<ColliderDetector>()->myID = "ball";
    Step();
    // The id "rock" is not in otherIDs, so this contact must leave the counters at 0. The stranger
    // stays on the gate afterwards, hence the later count of 1 belongs to the ball alone.
    stranger->transform()->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(a->fired, 0);
    ball->transform()->SetPosition({0, 0, 0.3f});
    Step(3);
    // Three frames of overlap give one firing, so the relay acts on entry and not once per frame.
    EXPECT_EQ(a->fired, 1);
    EXPECT_EQ(b->fired, 1);

    // The same in 2D.
    auto* pad = GameObject::Create("Pad");
    pad->transform()->SetPosition({50, 0, 0});
    pad->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* padRelay = pad->AddComponent<ColliderDetector>();
    padRelay->otherIDs = {"ball"};
    // This relay shares a with the gate's relay, so its counter already stands at 1 and one more
    // firing makes 2.
    padRelay->triggers = {a};
    auto* hand = GameObject::Create("Hand");
    hand->transform()->SetPosition({50.5f, 0, 0});
    hand->AddComponent<engine::BoxCollider2D>();
    hand->AddComponent<ColliderDetector>()->myID = "ball";
    Step(3);
    EXPECT_EQ(a->fired, 2);
}

TEST_F(StageUtilitiesTest, TheBallCollectsAStarAndItsEffectLiesFlatForThreeSeconds) {
    auto* effect = GameObject::Create("Sparkle");
    effect->SetActive(false);
    auto* starGo = GameObject::Create("Star");
    starGo->transform()->SetPosition({2, 1, 20});
    starGo->AddComponent<engine::SphereCollider>()->isTrigger = true;
    starGo->AddComponent<Star>()->collectedEffect = effect;
    auto* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition({2, 1, 20});
    rock->AddComponent<engine::SphereCollider>();
    Step(3);
    ASSERT_TRUE(engine::Ref<GameObject>(starGo));  // an untagged collider collects nothing
    // A Ref turns false once its object is destroyed, while the raw pointer would be left
    // dangling.
    engine::Ref<GameObject> star = starGo;
    auto* ball = GameObject::Create("Ball");
    // The tag sets the ball apart from the rock, which has the same kind of collider and sits
    // exactly on the star.
    ball->tag = "Player";
    ball->AddComponent<engine::SphereCollider>();
    ball->transform()->SetPosition({2, 1, 20.5f});
    Step(3);
    EXPECT_FALSE(star);
    GameObject* copy = nullptr;
    // Matching by prefix allows for a copy whose name has something added after "Sparkle"; the
    // template itself is excluded by its pointer.
    for (GameObject* go : engine::World::Objects())
        if (go && go != effect && go->name.rfind("Sparkle", 0) == 0) copy = go;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), Vector3(2, 1, 20));
    // A turn of -90 degrees about x reads back as 270.
    EXPECT_NEAR(copy->transform()->eulerAngles().x, 270.0f, 0.01f);
    engine::Ref<GameObject> copyRef = copy;
    StepSeconds(3.1);
    EXPECT_FALSE(copyRef);
}

}  // namespace
