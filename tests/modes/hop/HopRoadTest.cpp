// The ball-hop road over the song clock: a reset's first platforms, skipped tiles, the far
// tile-less platforms of a short chart, advancing, and moving platforms and their reuse.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "presentation/widgets/MovingLoop.h"
#include "tests/modes/hop/HopRunFixture.h"

using namespace game;
using hop_test::HopRunTest;

namespace {

TEST_F(HopRunTest, AResetLaysSevenPlatformsFromTheMiddleAtTheBallsFutureSpots) {
    Build({0.5f, 1.0f, 1.1f, 1.2f, 1.5f, 2.0f, 2.5f, 3.0f});
    generator->Init();
    ASSERT_EQ(generator->platforms.size(), 7u);
    EXPECT_EQ(generator->strips.size(), 7u);
    Platform* first = At(0);
    EXPECT_EQ(first->noteData, nullptr);
    EXPECT_EQ(first->currentLane, 2);
    EXPECT_FALSE(first->sprite->gameObject()->activeSelf());
    // A platform lies where the ball will be 0.2 s after its tile, at 10 units a second.
    EXPECT_FLOAT_EQ(At(1)->transform()->position().z, (0.5f + 0.2f) * 10.0f);
    EXPECT_EQ(At(1)->noteData->index, 0);
    EXPECT_TRUE(At(1)->sprite->gameObject()->activeSelf());
    // The tile 0.1 s after the one before gets no platform and is never handed out again.
    EXPECT_EQ(At(2)->noteData->index, 1);
    EXPECT_EQ(At(3)->noteData->index, 3);
    EXPECT_TRUE(clock->hopData->tiles[2].consumed);
    EXPECT_FLOAT_EQ(generator->strips[3]->transform()->position().z, At(3)->transform()->position().z);
    EXPECT_FLOAT_EQ(generator->strips[3]->transform()->position().y, -0.2f);
}

TEST_F(HopRunTest, AShortChartGetsTileLessFarPlatformsThatHideTheirOldIcon) {
    Build({1.0f, 2.0f, 3.0f});
    generator->Init();
    // Advance until the chart is used up; the platform reused last showed an icon before.
    for (int i = 0; i < 4; ++i) ASSERT_NE(generator->GetNextPlatform(), nullptr);
    ASSERT_GE(generator->platforms.size(), 3u);
    Platform* far = generator->platforms.back().get();
    EXPECT_EQ(far->noteData, nullptr);
    EXPECT_FALSE(far->sprite->gameObject()->activeSelf());
    EXPECT_EQ(far->noteID, -1);

    // A chart with one usable tile: the reset stops after its skipped attempts and pads the road.
    clock->hopData->tiles.resize(1);
    clock->resetData();
    generator->Init();
    ASSERT_EQ(generator->platforms.size(), 3u);
    EXPECT_EQ(At(1)->noteData, &clock->hopData->tiles[0]);
    EXPECT_EQ(At(2)->noteData, nullptr);
    EXPECT_FLOAT_EQ(At(2)->timePlay, 1.0f + HopModeConfig::farPlatformDelay);
    EXPECT_EQ(At(2)->currentLane, At(1)->currentLane);
    // Every later advance lays one more far platform; the road never runs short.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Platform* target = generator->GetNextPlatform();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(generator->platforms.size(), 3u);
        EXPECT_EQ(target, At(1));
    }
    // An empty chart too.
    clock->hopData->tiles.clear();
    clock->resetData();
    generator->Init();
    EXPECT_EQ(generator->platforms.size(), 3u);
    EXPECT_NE(generator->GetNextPlatform(), nullptr);
}

TEST_F(HopRunTest, LongGapsOnBothSidesAreTheOnlyMovingPlatforms) {
    // Tiles 1 s apart: every advance qualifies; draws of 0 pass every chance test.
    Build({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    generator->random = [](int min, int) { return min; };
    generator->Init();
    Platform* laid = nullptr;
    generator->GetNextPlatform();
    laid = generator->platforms.back().get();
    EXPECT_TRUE(laid->gameObject()->CompareTag(LevelGenerator::kMovingTag));
    // In test mode the chance runs but no platform moves; the moving one goes back to its own
    // pool when the ball leaves it.
    GameConfig::isTestMode = true;
    const size_t idle = generator->movingPlatformPool->queued().size();
    while (generator->platforms.front().get() != laid) {
        generator->GetNextPlatform();
        EXPECT_FALSE(generator->platforms.back()->gameObject()->CompareTag(LevelGenerator::kMovingTag));
    }
    generator->GetNextPlatform();
    GameConfig::isTestMode = false;
    EXPECT_EQ(generator->movingPlatformPool->queued().size(), idle + 1);
}

// A revive stills the moving platform the ball is put back on; once that platform has gone back
// to its pool, its next use sways again as a fresh one does.
TEST_F(HopRunTest, AMovingPlatformStilledByAReviveSwaysAgainWhenItIsUsedAgain) {
    Build({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    engine::GameObject* moving = generator->movingPlatformPool->prefab.get();
    moving->GetComponent<Platform>()->sway = moving->AddComponent<MovingLoop>();
    generator->random = [](int min, int) { return min; };  // every advance lays a moving platform
    generator->Init();
    generator->GetNextPlatform();
    engine::Ref<Platform> stilled = generator->platforms.back();
    ASSERT_TRUE(stilled->gameObject()->CompareTag(LevelGenerator::kMovingTag));
    while (generator->platforms.front() != stilled) generator->GetNextPlatform();
    ball->fromPlatform = stilled;
    ball->Revive();
    auto* sway = stilled->GetComponent<MovingLoop>();
    ASSERT_FALSE(sway->enabled()) << "still under the ball put back on it";
    Step(10);
    const float stillX = stilled->transform()->position().x;
    Step(10);
    EXPECT_EQ(stilled->transform()->position().x, stillX);

    // On to its next use.
    bool reused = false;
    for (int i = 0; i < 20 && !reused; ++i) {
        generator->GetNextPlatform();
        reused = generator->platforms.back() == stilled;
    }
    ASSERT_TRUE(reused);
    EXPECT_TRUE(sway->isActiveAndEnabled());
    Step();
    const float from = stilled->transform()->position().x;
    Step(20);
    EXPECT_NE(stilled->transform()->position().x, from) << "it sways";
}

}  // namespace
