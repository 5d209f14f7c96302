// The ball-hop road's prefabs as the road and the ball use them: the landing test finds a
// collider only on the platforms (a strip or the ball on the platform layer would make every
// landing a hit), every picture loads, the themed quads share one material per kind, and the
// ring and the hit burst are there to play.

#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/HopPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "presentation/widgets/MovingLoop.h"
#include "presentation/widgets/RoundRingEffect.h"
#include "tests/support/EngineTest.h"

namespace {

using content::HopPrefabs;
using engine::GameObject;

class HopPrefabsTest : public testing_support::EngineTest {};

// Every collider of the prefab's tree on the platform layer.
int PlatformColliders(const GameObject& root) {
    int found = 0;
    for (const engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(true))
        if (c->gameObject()->layer == HopPrefabs::kPlatformLayer) ++found;
    return found;
}

TEST_F(HopPrefabsTest, OnlyPlatformsCarryWhatTheLandingTestFinds) {
    struct Case {
        const char* prefab;
        int platformColliders;
        bool moving;
    };
    const Case cases[] = {{HopPrefabs::kPlatform, 1, false},
                          {HopPrefabs::kMovingPlatform, 1, true},
                          {HopPrefabs::kRoadStrip, 0, false},
                          {HopPrefabs::kBall, 0, false},
                          {HopPrefabs::kLandingRing, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        GameObject* prefab = engine::Resources::LoadPrefab(c.prefab);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(PlatformColliders(*prefab), c.platformColliders);
        EXPECT_EQ(prefab->CompareTag(game::LevelGenerator::kMovingTag), c.moving);
        EXPECT_EQ(prefab->GetComponent<game::MovingLoop>() != nullptr, c.moving);
        for (const engine::SpriteRenderer* s : prefab->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (s->gameObject()->name == "Icon") continue;  // the road gives it the note's head
            EXPECT_TRUE(s->sprite && s->sprite->texture) << s->gameObject()->name << " has its picture";
        }
    }
}

TEST_F(HopPrefabsTest, ThePlatformsShowTheirIconAndTheStripsFlashOnAMiss) {
    for (const char* path : {HopPrefabs::kPlatform, HopPrefabs::kMovingPlatform, HopPrefabs::kRoadStrip}) {
        SCOPED_TRACE(path);
        auto* platform = engine::Resources::LoadPrefab(path)->GetComponent<game::Platform>();
        ASSERT_NE(platform, nullptr);
        if (std::string(path) == HopPrefabs::kRoadStrip) {
            ASSERT_TRUE(platform->meshRenderer);
            EXPECT_EQ(platform->meshRenderer->color.a, 0.0f) << "clear until a miss";
            EXPECT_EQ(HopPrefabs::SharedMaterial(path)->GetColor("_TintColor").a, 0.4f);
        } else {
            ASSERT_TRUE(platform->sprite);
            EXPECT_TRUE(HopPrefabs::SharedMaterial(path));
        }
    }
    // Copies share their template's material, which the theme tweens for all of them.
    GameObject* copy = engine::Instantiate(engine::Resources::LoadPrefab(HopPrefabs::kPlatform));
    EXPECT_EQ(copy->GetComponentInChildren<engine::QuadRenderer>()->sharedMaterial,
              HopPrefabs::SharedMaterial(HopPrefabs::kPlatform));
}

TEST_F(HopPrefabsTest, TheBallHopsOnAKinematicBodyWithItsBurstAndTheRingLiesFlat) {
    auto* ball = engine::Resources::LoadPrefab(HopPrefabs::kBall)->GetComponent<game::Player>();
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->jumpingPart);
    EXPECT_TRUE(ball->jumpingPart->gameObject()->CompareTag("Player")) << "stars know the ball by its tag";
    const auto* body = ball->jumpingPart->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(ball->hitEffect);

    GameObject* ring = engine::Resources::LoadPrefab(HopPrefabs::kLandingRing);
    ASSERT_NE(ring->GetComponent<game::RoundRingEffect>(), nullptr);
    EXPECT_NEAR(ring->transform()->localEulerAngles().x, 90.0f, 1e-3f);
}

}  // namespace
