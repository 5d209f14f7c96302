// The ball-hop match's own steps without a stage: the opponent's tiles sung one a frame once due,
// the ball put back only by a pause that took effect, and the wrong landing's penalty.

#include <gtest/gtest.h>

#include "chart/HealthBar.h"
#include "core/GameModifiers.h"
#include "modes/hop/PebblonGameController.h"
#include "tests/modes/hop/HopRunFixture.h"

using namespace game;
using hop_test::HopRunTest;

namespace {

class PebblonMatchTest : public HopRunTest {
protected:
    void BuildMatch(const std::vector<std::pair<float, bool>>& tiles) {
        std::vector<float> times;
        for (auto [t, mine] : tiles) times.push_back(t);
        Build(times);
        for (size_t i = 0; i < tiles.size(); ++i) clock->hopData->tiles[i].mustHit = tiles[i].second;
        auto* go = engine::GameObject::Create("PebblonMatch");
        controller = go->AddComponent<PebblonGameController>();
        controller->musicController = clock;
        controller->gameManager = manager;
        manager->ResetMatch();
    }
    PebblonGameController* controller = nullptr;
};

TEST_F(PebblonMatchTest, OpponentTilesAreSungOneAFrameOnceDue) {
    BuildMatch({{0.2f, false}, {0.3f, false}, {0.5f, true}, {2.0f, false}});
    controller->gameState = GameState::PLAYING;
    clock->now = 1.0f;
    controller->UpdateMatch();
    EXPECT_TRUE(clock->hopData->tiles[0].consumed);
    EXPECT_FALSE(clock->hopData->tiles[1].consumed);  // due as well, but on the next frame
    controller->UpdateMatch();
    EXPECT_TRUE(clock->hopData->tiles[1].consumed);
    controller->UpdateMatch();
    EXPECT_FALSE(clock->hopData->tiles[3].consumed);  // not due yet
    // Not playing: nothing is sung.
    controller->gameState = GameState::PAUSE;
    clock->now = 3.0f;
    controller->UpdateMatch();
    EXPECT_FALSE(clock->hopData->tiles[3].consumed);
}

TEST_F(PebblonMatchTest, OnlyAPauseThatTookEffectPutsTheBallBack) {
    BuildMatch({{0.5f, true}, {1.0f, true}, {1.5f, true}, {2.0f, true}});
    ball->UpdateJump();
    ball->UpdateJump();
    clock->rewinds.clear();
    controller->gameState = GameState::GAME_OVER;  // a lost song cannot pause
    controller->PauseGame();
    EXPECT_EQ(controller->gameState, GameState::GAME_OVER);
    EXPECT_TRUE(clock->rewinds.empty());
    controller->gameState = GameState::PLAYING;
    ball->StartMoving();
    clock->now = 0.4f;
    controller->PauseGame();
    EXPECT_EQ(controller->gameState, GameState::PAUSE);
    ASSERT_EQ(clock->rewinds.size(), 1u);
    EXPECT_EQ(clock->rewinds[0], ball->fromPlatform->timePlay);
    EXPECT_FALSE(ball->isMoving);
}

TEST_F(PebblonMatchTest, AWrongLandingCostsHealthUnlessTheGhostTapIsOn) {
    BuildMatch({{0.5f, true}});
    auto* bar = engine::GameObject::Create("Health")->AddComponent<HealthBar>();
    controller->healthBar = bar;
    controller->damageReceivedWhenMissNote = 3.0f;
    const float full = bar->currentHealth;
    controller->MissPressButton(0);
    EXPECT_LT(bar->currentHealth, full);
    EXPECT_EQ(controller->combo, 0);
    const float after = bar->currentHealth;
    GameModifiers::ghostTap = true;
    controller->MissPressButton(0);
    GameModifiers::ghostTap = false;
    EXPECT_EQ(bar->currentHealth, after);
}

}  // namespace
