// The ball-hop match's own steps: the opponent's tiles sung one a frame once due, the ball put
// back only by a pause that took effect, and the wrong landing's penalty; on a small stage, the
// rating texts, the masked stage sprites, the camera moves and the layout's scaling.

#include <gtest/gtest.h>

#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "core/GameModifiers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/hop/PebblonGameController.h"
#include "presentation/ratings/TextScoreBonusEffect.h"
#include "tests/chart/StageFixtures.h"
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
    // Under a stage root at (3, 1, 0.5): a stage with the player on the right (x 2) and the
    // opponent on the left (x -2), both with their feet at y -1, a rating-text template at
    // (0.5, -4, 2), and the scene's foot marker at y -2.3.
    void BuildStage() {
        root = engine::GameObject::Create("StageRoot");
        root->transform()->SetPosition({3.0f, 1.0f, 0.5f});
        controller->background = root;
        stage = engine::GameObject::Create("Stage", root->transform())->AddComponent<MapData>();
        bf = testing_support::MakeSinger("bf", {2, -1, 0}, stage->transform());
        op = testing_support::MakeSinger("op", {-2, -1, 0}, stage->transform());
        stage->myPlayer = bf;
        stage->opPlayer = op;
        controller->mapData = stage;
        auto* rating = engine::GameObject::Create("RatingTemplate");
        rating->transform()->SetPosition({0.5f, -4.0f, 2.0f});
        stage->textScoreBonusEffect = rating->AddComponent<TextScoreBonusEffect>();
        auto* foot = engine::GameObject::Create("CharacterFoot");
        foot->transform()->SetPosition({0.0f, -2.3f, 0.0f});
        controller->characterFootTrans = foot->transform();
    }
    engine::Vector3 RootAt() const { return root->transform()->position(); }

    PebblonGameController* controller = nullptr;
    engine::GameObject* root = nullptr;
    MapData* stage = nullptr;
    Character* bf = nullptr;
    Character* op = nullptr;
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

TEST_F(PebblonMatchTest, ARatingTextStandsAboveTheFeetUnderTheStageRootAndIsReusedFromThePool) {
    BuildMatch({{0.5f, true}});
    BuildStage();
    TextScoreBonusEffect* first = controller->TakeRatingText();
    ASSERT_NE(first, nullptr);
    engine::Transform* t = first->transform();
    EXPECT_EQ(t->parent(), root->transform());
    const engine::Vector3 at = t->position();
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, -2.3f + PebblonGameController::kRatingTextLift);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.5f);
    EXPECT_EQ(first->pool, &controller->textTouchEffPool);

    // One in use: the next is a new one; one given back is handed out again as it is.
    TextScoreBonusEffect* second = controller->TakeRatingText();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    controller->textTouchEffPool.Release(first->gameObject(), false);
    EXPECT_EQ(controller->TakeRatingText(), first);
    EXPECT_EQ(controller->textTouchEffPool.usedObjects.size(), 2u);
}

TEST_F(PebblonMatchTest, EverySpriteOfTheStageInactiveOnesTooShowsOnlyInsideMasks) {
    BuildMatch({{0.5f, true}});
    BuildStage();
    auto* hidden = engine::GameObject::Create("Hidden", bf->transform());
    auto* deep = engine::GameObject::Create("Deep", hidden->transform())->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    auto* off = engine::GameObject::Create("Off", stage->transform())->AddComponent<engine::SpriteRenderer>();
    off->SetEnabled(false);
    auto* outside = engine::GameObject::Create("Outside")->AddComponent<engine::SpriteRenderer>();
    controller->MaskMapSprites();
    for (const engine::SpriteRenderer* sprite : stage->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        SCOPED_TRACE(sprite->gameObject()->name);
        EXPECT_EQ(sprite->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    EXPECT_EQ(deep->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(off->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(outside->maskInteraction, engine::SpriteMaskInteraction::None);
}

// The stage root moves so that the framed point comes to the middle, x and y each on a tween of
// half a second; z stays.
TEST_F(PebblonMatchTest, TheCameraMovesInXAndYToTheSingerOrBackToTheMiddle) {
    BuildMatch({{0.5f, true}});
    BuildStage();
    struct Row {
        const char* what;
        bool toPlayer, noCharacter, locked, withFocusPoint;
        engine::Vector2 target;
    };
    const Row rows[] = {
        // The player stands right of the opponent: its left side (x 2 - 1); its feet at y -1.
        {"player", true, false, false, false, {-1.0f, 1.0f}},
        // The opponent's right side (x -2 + 1).
        {"opponent", false, false, false, false, {1.0f, 1.0f}},
        // A focus point (0.5, 2 above the feet) gives both axes.
        {"focus point", true, false, false, true, {-2.5f, -1.0f}},
        {"no character", true, true, false, false, {0.0f, 0.0f}},
        {"focus locked", true, false, true, false, {0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        root->transform()->SetPosition({3.0f, 2.0f, 0.5f});
        controller->isFocusLocked = row.locked;
        controller->timeSinceFocus = 4.0f;
        Character* singer = row.noCharacter ? nullptr : (row.toPlayer ? bf : op);
        engine::GameObject* focus = nullptr;
        if (row.withFocusPoint) {
            focus = engine::GameObject::Create("Focus", bf->transform());
            focus->transform()->SetLocalPosition({0.5f, 2.0f, 0.0f});
            bf->focusCameraTranform = focus->transform();
        }
        controller->FocusCharacter(singer);
        EXPECT_EQ(controller->focusedCharacter.get(), singer);
        EXPECT_EQ(controller->timeSinceFocus, 0.0f);
        StepSeconds(0.25);
        const engine::Vector3 half = RootAt();
        EXPECT_NE(half.x, 3.0f);
        EXPECT_NE(half.x, row.target.x);
        EXPECT_NE(half.y, row.target.y);
        StepSeconds(0.3);
        EXPECT_NEAR(RootAt().x, row.target.x, 1e-4f);
        EXPECT_NEAR(RootAt().y, row.target.y, 1e-4f);
        EXPECT_FLOAT_EQ(RootAt().z, 0.5f);
        bf->focusCameraTranform = nullptr;
        if (focus) engine::Destroy(focus);
    }
    controller->isFocusLocked = false;

    // While the stage follows an object the camera moves for nobody.
    controller->isFocusingObject = controller->isFollowingObject = true;
    root->transform()->SetPosition({3.0f, 1.0f, 0.5f});
    controller->FocusCharacter(op);
    StepSeconds(0.6);
    EXPECT_EQ(controller->focusedCharacter.get(), bf);
    EXPECT_FLOAT_EQ(RootAt().x, 3.0f);
    EXPECT_FLOAT_EQ(RootAt().y, 1.0f);
}

// Only the stage root is scaled, its scale and its position by the same factor; the note lines the
// base would move stay.
TEST_F(PebblonMatchTest, ALayoutChangeScalesTheStageRootsScaleAndPositionOnly) {
    BuildMatch({{0.5f, true}});
    BuildStage();
    auto* bottom = engine::GameObject::Create("Bottom1");
    bottom->transform()->SetLocalPosition({0.0f, -6.0f, 0.0f});
    controller->bottom1Transform = bottom->transform();
    struct Row {
        float oldSize, newSize, factor;
    };
    for (const Row& row : {Row{5.0f, 10.0f, 2.0f}, Row{8.0f, 6.0f, 0.75f}, Row{0.0f, 6.0f, 1.0f}}) {
        SCOPED_TRACE(row.oldSize);
        root->transform()->SetLocalPosition({3.0f, 1.0f, 0.5f});
        root->transform()->SetLocalScale({1.2f, 1.2f, 1.0f});
        controller->ScaleLayout(row.oldSize, row.newSize);
        const engine::Vector3 at = root->transform()->localPosition(), scale = root->transform()->localScale();
        EXPECT_FLOAT_EQ(at.x, 3.0f * row.factor);
        EXPECT_FLOAT_EQ(at.y, 1.0f * row.factor);
        EXPECT_FLOAT_EQ(at.z, 0.5f * row.factor);
        EXPECT_FLOAT_EQ(scale.x, 1.2f * row.factor);
        EXPECT_FLOAT_EQ(scale.z, 1.0f * row.factor);
        EXPECT_FLOAT_EQ(bottom->transform()->localPosition().y, -6.0f);
    }
}

}  // namespace
