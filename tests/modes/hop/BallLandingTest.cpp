// The ball's hops and landings over a laid road: the first frames pick the platforms, a hit sings,
// heals and scores by distance, a miss costs a wrong press, tile-less platforms skip the sing and
// focus steps, and pause and revive put the ball back and rewind the clock.

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "modes/hop/GameTheme.h"
#include "tests/modes/hop/HopRunFixture.h"

using namespace game;
using engine::Vector3;
using hop_test::HopRunTest;

namespace {

class BallLandingTest : public HopRunTest {
protected:
    // Moves the ball onto the target's z with its jumping part `above` over the target's mark
    // (and `aside` sideways), then lands.
    void LandAt(float above, float aside = 0.0f) {
        Platform* target = ball->toPlatform.get();
        ASSERT_NE(target, nullptr);
        Vector3 p = target->transform()->position();
        ball->transform()->SetPosition({0, 0, p.z});
        ball->jumpingPart->SetPosition({p.x + aside, p.y + HopModeConfig::landingMarkHeight + above, p.z});
        ball->Land();
    }
    void Pick() {
        ball->UpdateJump();  // the platform it stands on
        ball->UpdateJump();  // its target
    }
};

TEST_F(BallLandingTest, TheFirstFramesOnlyPickThePlatformsThenTheHopRises) {
    Build({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f});
    manager->ResetMatch();
    ball->StartMoving();
    Step();
    EXPECT_EQ(ball->fromPlatform.get(), At(0));
    EXPECT_EQ(ball->toPlatform.get(), nullptr);
    Step();
    EXPECT_EQ(ball->toPlatform.get(), At(1));
    EXPECT_EQ(ball->hopProgress, 0.0f);
    Step(10);
    EXPECT_GT(ball->hopProgress, 0.0f);
    EXPECT_GT(ball->jumpingPart->localPosition().y, 0.0f);
}

TEST_F(BallLandingTest, HitsAreRatedByDistanceAndScoreWithTheCombo) {
    Build({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f});
    manager->ResetMatch();
    Pick();
    struct Row {
        float aside;
        int rating;
        int scoreGain;
    };
    // Sideways from the mark (the landing sphere still reaches the platform). PERFECT earns the
    // combo before it plus 2; each landing raises the combo.
    const Row rows[] = {{0.0f, 0, 2}, {0.6f, 0, 3}, {0.8f, 1, 2}, {1.2f, 2, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.aside);
        match->calls.clear();
        const int before = match->score;
        Platform* target = ball->toPlatform.get();
        HopTile* tile = target->noteData;
        LandAt(0.0f, r.aside - 0.0001f);
        EXPECT_EQ(match->score - before, r.scoreGain);
        EXPECT_EQ(match->calls, (std::vector<std::string>{"sing " + std::to_string(tile->noteId),
                                                          "rating " + std::to_string(r.rating), "heal 1", "true press",
                                                          "pass", "focus " + std::to_string(tile->index)}));
        EXPECT_EQ(ball->fromPlatform.get(), target);
    }
}

TEST_F(BallLandingTest, AMissIsAWrongPressAndTheRoadMovesOn) {
    Build({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f});
    manager->ResetMatch();
    Pick();
    Platform* target = ball->toPlatform.get();
    LandAt(0.0f, 3.0f);  // three units beside the platform
    ASSERT_GE(match->calls.size(), 3u);
    EXPECT_EQ(match->calls[0], "focus " + std::to_string(target->noteData->index));
    EXPECT_EQ(match->calls[1], "miss press 0");
    EXPECT_EQ(match->calls.back(), "pass");
    EXPECT_EQ(match->score, 0);
    EXPECT_EQ(ball->fromPlatform.get(), target);
}

TEST_F(BallLandingTest, TileLessPlatformsSkipTheSingAndFocusSteps) {
    Build({0.5f});
    manager->ResetMatch();
    Pick();
    LandAt(0.0f);  // onto the one tile's platform
    match->calls.clear();
    Platform* far = ball->toPlatform.get();

    ASSERT_EQ(far->noteData, nullptr);
    LandAt(0.0f);  // a hit on a far platform: scored and healed, but no tile to sing or focus on
    EXPECT_EQ(match->calls, (std::vector<std::string>{"rating 0", "heal 1", "true press", "pass"}));
    match->calls.clear();
    LandAt(0.0f, 3.0f);  // a miss beside a far platform
    ASSERT_FALSE(match->calls.empty());
    for (const std::string& c : match->calls) EXPECT_EQ(c.find("focus"), std::string::npos) << c;
    for (const std::string& c : match->calls) EXPECT_EQ(c.find("character miss"), std::string::npos) << c;
}

TEST_F(BallLandingTest, ReviveRewindsToThePlatformLastLeft) {
    Build({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f});
    manager->ResetMatch();
    clock->rewinds.clear();
    ball->StartMoving();
    Pick();
    LandAt(0.0f);
    Platform* left = ball->fromPlatform.get();
    // Mid-hop towards the next one, pushed aside.
    ball->transform()->SetPosition({0, 0, left->transform()->position().z + 2.0f});
    ball->sideOffset = 4.0f;
    clock->now = 1.3f;
    ball->Revive();
    EXPECT_FALSE(ball->isMoving);
    EXPECT_TRUE(ball->jumpBody->isKinematic);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, left->transform()->position().z);
    EXPECT_FLOAT_EQ(ball->sideOffset, left->transform()->position().x);
    EXPECT_EQ(ball->jumpingPart->localPosition(), Vector3(left->transform()->position().x, 0, 0));
    ASSERT_EQ(clock->rewinds.size(), 1u);
    EXPECT_FLOAT_EQ(clock->rewinds[0], left->timePlay);
    // A ball not moving ignores a stop; a moving one flies off and falls.
    ball->StopMoving();
    EXPECT_TRUE(ball->jumpBody->isKinematic);
    ball->StartMoving();
    ball->StopMoving();
    EXPECT_FALSE(ball->jumpBody->isKinematic);
    EXPECT_GT(ball->jumpBody->velocity.z, 0.0f);
}

TEST_F(BallLandingTest, PausedBallsHoldStill) {
    Build({0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f});
    manager->ResetMatch();
    ball->StartMoving();
    Step(3);
    match->state = GameState::PAUSE;
    const Vector3 at = ball->transform()->position();
    Step(5);
    EXPECT_EQ(ball->transform()->position(), at);
}

TEST_F(BallLandingTest, ASpeedNotAbove0FallsBackWithAWarning) {
    Build({0.5f});
    clock->hopData->speedOffset = -15.0f;
    ball->ChangeSpeed();
    EXPECT_EQ(ball->SpeedMoving, HopModeConfig::ballBaseSpeed);
    EXPECT_TRUE(logs->Contains("is not above 0"));
    clock->hopData->speedOffset = 5.0f;
    ball->ChangeSpeed();
    EXPECT_FLOAT_EQ(ball->SpeedMoving, 20.0f);
}

TEST_F(BallLandingTest, EveryResetChangesTheThemeAndTintsTheRoad) {
    Build({0.5f, 1.0f, 1.5f});
    auto* theme = engine::GameObject::Create("Theme")->AddComponent<GameTheme>();
    auto road = std::make_shared<engine::Material>("Road");
    theme->roadShaderList.push_back(road);
    theme->tweenTime = 0.1f;
    manager->gameTheme = theme;
    // The draws repeat the theme in use before they change it.
    std::vector<int> draws = {0, 0, 3, 3, 3, 1};
    size_t next = 0;
    theme->random = [&](int, int) { return draws[next++]; };
    manager->ResetMatch();
    EXPECT_EQ(theme->currentTheme, 3);
    manager->ResetMatch();
    EXPECT_EQ(theme->currentTheme, 1);
    StepSeconds(0.2);
    const GameColor c = HopModeConfig::themeColours[1];
    const engine::Color tint = road->GetColor("_TintColor");
    EXPECT_NEAR(tint.r, c.r, 1e-5f);
    EXPECT_NEAR(tint.g, c.g, 1e-5f);
    EXPECT_NEAR(tint.b, c.b, 1e-5f);
    EXPECT_NEAR(tint.a, 0.4f, 1e-5f);
}

}  // namespace
