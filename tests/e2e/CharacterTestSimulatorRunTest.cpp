// The character test's scene opened on its own (as `tapline --scene GameCharTestSimulator` does)
// plays the demo song with the first character; a finger tapping the lower half every few frames
// sings it to its end, the result shows, and its Next (there is no next song) leads back to the character picker.

#include <gtest/gtest.h>

#include <string>

#include "core/DataTransaction.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/render/Camera.h"
#include "match/GameState.h"
#include "modes/chartest/CharacterTestSimulatorGameController.h"
#include "presentation/QuavGameResult.h"
#include "tests/e2e/MenuRunTest.h"

namespace {

using game::SceneController;

class CharacterTestSimulatorRunTest : public testing_support::MenuRunTest {};

TEST_F(CharacterTestSimulatorRunTest, TappingSingsTheSongToItsResultAndNextGoesBackToThePicker) {
    OpenScene(game::SceneNames::SCENE_GAME_CHARACTER_TEST, testing_support::kQuickAdverts);
    ASSERT_TRUE(StepUntilPlaying());
    auto* sim = dynamic_cast<game::CharacterTestSimulatorGameController*>(Match());
    ASSERT_TRUE(sim);
    EXPECT_EQ(sim->songID, "demo-sunrise");
    EXPECT_EQ(sim->currentCharacter.characterID, "bf");

    const engine::Vector3 lower = sim->mainCamera->WorldToScreenPoint({0.0f, -4.0f, 0.0f});
    // Every eight frames while the song plays, so no tap is left over for the result screen.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Match() && Match()->gameState != game::GameState::PRE_GAME_OVER && engine::Time::frameCount % 8 == 0)
                QueueTap({lower.x, lower.y}, 0, 2);
            return ActiveScene() == SceneController::SCENE_GAME_RESULT;
        },
        60 * 90));
    Step(2);
    ASSERT_TRUE(game::DataTransaction::Instance());
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::WIN);
    EXPECT_GT(game::PlayerStatsStore::GetHighScore("ctest-bf-demo-sunrise"), 0);

    // The character test has no next song: the result's Next is its way back (it shows no Home).
    game::QuavGameResult* result = engine::FindObjectOfType<game::QuavGameResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(StepUntil([&] { return result->btnNext && result->btnNext->activeInHierarchy(); }, 60 * 10));
    EXPECT_FALSE(result->btnHome->activeInHierarchy());
    Step(120);  // the result lines are revealed one after the other
    Tap(result->btnNext.get());
    ASSERT_TRUE(StepUntilWall(
        [] { return ActiveScene() == SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST; }, 20.0));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
