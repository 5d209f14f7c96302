// Point, circle and ray queries over 2D colliders that move, turn and scale with their objects.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Places 2D colliders on objects and asks Physics2D which of them a point, circle or ray meets.
// The engine is not stepped between a change and the query after it, so answers must follow the
// current transforms, sizes, layers and flags at once. Expected hits and misses lie close to the
// edges, which makes a wrong scale or radius show up.
class Physics2DTest : public testing_support::EngineTest {
protected:
    BoxCollider2D* Box(const char* name, Vector3 at, Vector2 size = {1, 1}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
};

TEST_F(Physics2DTest, PointsFollowTheTurnedAndScaledBox) {
    BoxCollider2D* box = Box("Box", {2, 0, 0}, {2, 1});
    box->transform()->SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 2 high
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0.9f}), box);
    // Turned, the box reaches only x = 2.5; unturned it would reach 3 and contain this point.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0}), nullptr);
    box->transform()->SetLocalScale({1, 3, 1});  // the box's y (now across) grows to 3
    // Half of the new width is 1.5, so the right edge is at 3.5.
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0}), box);
    box->offset = {0, 10};
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(Physics2DTest, LayersTriggersAndInactiveObjectsFilterQueries) {
    BoxCollider2D* a = Box("A", {0, 0, 0});
    BoxCollider2D* b = Box("B", {0, 0, 0});
    b->gameObject()->layer = 3;
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 3), b);
    a->isTrigger = true;
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b);
    // The flag is static and would outlast this test. With triggers back on, the last check finds
    // nothing because B is inactive and A disabled, not because A is a trigger.
    Physics2D::queriesHitTriggers = true;
    b->gameObject()->SetActive(false);
    a->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Physics2DTest, CirclesOverlapByScaledRadius) {
    auto* go = GameObject::Create("Ball");
    go->transform()->SetPosition({0, 5, 0});
    go->transform()->SetLocalScale({2, 0.5f, 1});
    auto* c = go->AddComponent<CircleCollider2D>();
    c->radius = 1;
    // The larger of the x and y scales counts: 1 * 2, not 1 * 0.5, so the shape stays a circle.
    EXPECT_FLOAT_EQ(c->worldRadius(), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 6.9f}), c);
    // The centres are 3.5 apart. Radii of 2 + 1.6 reach that far, 2 + 1.4 do not.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 8.5f}, 1.6f), c);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 8.5f}, 1.4f), nullptr);
    BoxCollider2D* box = Box("Box", {5, 0, 0}, {2, 2});
    // The corner (6, 1) is about 0.707 away, between the two radii tried. A test against a box
    // merely widened by the radius would wrongly accept 0.6.
    EXPECT_EQ(Physics2D::OverlapCircle({6.5f, 1.5f}, 0.8f), box) << "near the corner";
    EXPECT_EQ(Physics2D::OverlapCircle({6.5f, 1.5f}, 0.6f), nullptr);
}

TEST_F(Physics2DTest, RaysHitTheNearestShapeFirst) {
    // Created before the nearer box, so creation order cannot give the right answer by chance.
    Box("Far", {10, 0, 0});
    Box("Near", {4, 0, 0}, {2, 2});
    auto* go = GameObject::Create("Ball");
    go->transform()->SetPosition({0, 6, 0});
    go->AddComponent<CircleCollider2D>();
    // The direction has length 5, yet distance comes back in world units: 4 minus the half width 1
    // is 3.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {5, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 3);
    EXPECT_FLOAT_EQ(hit.point.x, 3);
    EXPECT_FLOAT_EQ(hit.normal.x, -1);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.5f)) << "out of reach";
    RaycastHit2D up = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(up);
    // The ball keeps its default radius of 0.5, so its underside is at 6 - 0.5.
    EXPECT_FLOAT_EQ(up.distance, 5.5f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no ray";
}

}  // namespace
