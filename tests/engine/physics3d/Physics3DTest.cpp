// Sphere and ray queries over turned and scaled 3D colliders on layers, trigger contacts that begin
// once in 3D and 2D, and a body that falls once it stops being kinematic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/TriggerListener.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ContactLog : public ComponentOf<ContactLog>, public TriggerListener {
public:
    std::vector<std::string> entered;
    bool destroyOther = false;
    void OnTriggerEnter(const Collider& other) override {
        entered.push_back(other.gameObject()->name);
        if (destroyOther) Destroy(other.gameObject());
    }
    void OnTriggerEnter2D(const Collider2D& other) override { entered.push_back("2D " + other.gameObject()->name); }
};

class Physics3DTest : public testing_support::EngineTest {
protected:
    BoxCollider* Box(const char* name, Vector3 at, Vector3 size = {1, 1, 1}, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    SphereCollider* Ball(const char* name, Vector3 at, float radius = 0.5f) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = radius;
        return s;
    }
};

TEST_F(Physics3DTest, SphereOverlapsFollowTurnedScaledBoxesAndLayers) {
    BoxCollider* platform = Box("Platform", {2, 0, 10}, {2, 0.2f, 2}, 8);
    BoxCollider* ground = Box("Ground", {0, -1, 0}, {20, 0.1f, 200}, 9);
    struct Row {
        Vector3 center;
        float radius;
        int mask;
        size_t expected;
    };
    const Row rows[] = {
        {{2, 0.3f, 10}, 0.5f, 1 << 8, 1},     // resting on top of the platform
        {{3.4f, 0.3f, 10}, 0.5f, 1 << 8, 1},  // past the edge, but the sphere still reaches it
        {{3.7f, 0.3f, 10}, 0.5f, 1 << 8, 0},  // beside it
        {{2, 0.3f, 10}, 0.5f, 1 << 9, 0},     // the ground's layer only
        {{2, -0.6f, 10}, 0.5f, Physics::kAllLayers, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.center.x << "," << r.center.y << " mask " << r.mask);
        EXPECT_EQ(Physics::OverlapSphere(r.center, r.radius, r.mask).size(), r.expected);
    }
    // Turned a quarter about y, the platform's long side runs along z instead of x; scaled, it grows.
    platform->size = {4, 0.2f, 1};
    EXPECT_TRUE(Physics::CheckSphere({3.9f, 0, 10}, 0.1f, 1 << 8));
    platform->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(Physics::CheckSphere({3.9f, 0, 10}, 0.1f, 1 << 8));
    EXPECT_TRUE(Physics::CheckSphere({2, 0, 11.9f}, 0.1f, 1 << 8));
    platform->transform()->SetLocalScale({1, 1, 4});  // its local z now runs along x
    EXPECT_TRUE(Physics::CheckSphere({3.9f, 0, 10}, 0.1f, 1 << 8));
    // Inactive objects and disabled colliders take no part.
    ground->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere({0, -1, 50}, 0.5f));
}

TEST_F(Physics3DTest, RaysFindTheNearestSurfaceWithItsNormal) {
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100}, 6);
    Ball("Ball", {0, 2, 5}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 10, 5}, {0, -2, 0}}, hit));  // any length of direction
    EXPECT_EQ(hit.collider->gameObject()->name, "Ball");
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast({{0, 10, 5}, {0, -1, 0}}, hit, 100.0f, 1 << 6));
    EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    // A slanted ray from a camera meets the ground where the line crosses y = 0.
    Ray slant{{0, 8, -6}, Vector3{0.3f, -1, 1}.normalized()};
    ASSERT_TRUE(Physics::Raycast(slant, hit, 100.0f, 1 << 6));
    EXPECT_NEAR(hit.point.x, 2.4f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(slant, hit, 5.0f, 1 << 6));               // too short
    EXPECT_FALSE(Physics::Raycast({{0, 8, -6}, {0, 1, 0}}, hit, 100.0f));   // looking away
    // Starting inside a box hits at once.
    ASSERT_TRUE(Physics::Raycast({{0, -0.5f, 0}, {1, 0, 0}}, hit, 100.0f, 1 << 6));
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(Physics3DTest, TriggerContactsBeginOnceAndAgainOnlyAfterParting) {
    SphereCollider* ball = Ball("Ball", {0, 0, -3});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    BoxCollider* star = Box("Star", {0, 0, 0});
    star->isTrigger = true;
    auto* starLog = star->gameObject()->AddComponent<ContactLog>();
    Box("Wall", {0, 0, 0});  // solid against solid: no contact to report, and boxes never touch
    Step(3);
    EXPECT_TRUE(ballLog->entered.empty());
    ball->transform()->SetPosition({0, 0, -0.6f});
    Step(5);
    EXPECT_EQ(ballLog->entered, (std::vector<std::string>{"Star"}));
    EXPECT_EQ(starLog->entered, (std::vector<std::string>{"Ball"}));
    ball->transform()->SetPosition({0, 0, 5});
    Step(2);
    ball->transform()->SetPosition({0, 0, 0.2f});
    Step(2);
    EXPECT_EQ(ballLog->entered.size(), 2u);
    // A listener that destroys the other object in its call is safe for the other side.
    ball->transform()->SetPosition({0, 0, 5});
    Step(2);
    ballLog->destroyOther = true;
    ball->transform()->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(ballLog->entered.size(), 3u);
}

TEST_F(Physics3DTest, TwoTriggersMeetOnceAndCollidersOfOneObjectNever) {
    SphereCollider* a = Ball("A", {0, 0, 0}, 1.0f);
    a->isTrigger = true;
    auto* logA = a->gameObject()->AddComponent<ContactLog>();
    a->gameObject()->AddComponent<BoxCollider>();  // a second collider of A's own object
    Step(3);
    EXPECT_TRUE(logA->entered.empty());
    SphereCollider* b = Ball("B", {0, 0, 20});
    b->isTrigger = true;
    auto* logB = b->gameObject()->AddComponent<ContactLog>();
    Step();
    b->transform()->SetPosition({0, 0, 1.2f});  // reaches A's sphere, not its box
    Step(3);
    EXPECT_EQ(logA->entered, (std::vector<std::string>{"B"}));
    EXPECT_EQ(logB->entered, (std::vector<std::string>{"A"}));
}

TEST_F(Physics3DTest, TwoDimensionalTriggersReportTheirOwnEnter) {
    auto* a = GameObject::Create("Coin");
    auto* circle = a->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    auto* log = a->AddComponent<ContactLog>();
    auto* b = GameObject::Create("Hand");
    b->transform()->SetPosition({3, 0, 0});
    b->AddComponent<BoxCollider2D>();
    Step(2);
    EXPECT_TRUE(log->entered.empty());
    b->transform()->SetPosition({0.8f, 0, 0});
    Step(3);
    EXPECT_EQ(log->entered, (std::vector<std::string>{"2D Hand"}));
}

TEST_F(Physics3DTest, ABodyFallsUnderGravityOnlyOnceNotKinematic) {
    auto* go = GameObject::Create("Jumper");
    go->transform()->SetPosition({0, 1, 0});
    auto* body = go->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->velocity = {0, 0, 15};
    StepSeconds(0.5);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 1, 0));
    body->isKinematic = false;
    const float start = Time::fixedTime;
    StepSeconds(1.0);
    const float t = Time::fixedTime - start;
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.z, 15.0f * t, 1e-3f);
    // Semi-implicit steps land within one step's worth of the exact fall.
    EXPECT_NEAR(p.y, 1.0f - 0.5f * 9.81f * t * t, 9.81f * t * Time::fixedDeltaTime);
    EXPECT_LT(body->velocity.y, -9.0f);
}

}  // namespace
