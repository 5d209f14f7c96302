// Entering a song from the launcher: from the first frame of the game scene until the match's
// set-up is done, the loading screen covers the scene, so none of its half-made parts (a HUD
// without its pictures, the last song's health) is seen; the set-up then takes it away.

#include <gtest/gtest.h>

#include "core/SceneController.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

class GameSceneCoverTest : public testing_support::EndToEndTest {};

TEST_F(GameSceneCoverTest, TheLoadingScreenCoversTheGameSceneUntilItsSetUpIsDone) {
    Launch("pick-demo-sunrise-normal.json");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == game::SceneController::SCENE_GAME && Match(); }, 60 * 5));
    game::SceneLoading* loading = game::SceneLoading::instance.get();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsShown()) << "the first frame of the game scene is covered";
    EXPECT_LT(loading->progress(), 100) << "and the set-up has not ended it yet";
    ASSERT_TRUE(StepUntilPlaying());
    EXPECT_FALSE(loading->IsShown()) << "the set-up took it away before play";
}

}  // namespace
