// A run in which the player touches no note: "Night Drive" on normal is lost, the free revive is
// taken, lost again, the revive for an advert is taken (the advert closes by itself), and the
// third loss, with no revive left, ends on the result scene's game-over panel. The script taps
// the launcher at frame 5 and the revive button at frames 1100 and 2200.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Time.h"
#include "match/GameController.h"
#include "presentation/GameUI.h"
#include "presentation/ReplayGame.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

using game::GameState;

class NoTouchRunTest : public testing_support::EndToEndTest {
protected:
    // The revive button the panel shows, none while no revive panel is up.
    static engine::GameObject* ReviveButton(bool* free) {
        game::GameController* match = Match();
        game::GameUI* ui = match ? match->gameUI.get() : nullptr;
        engine::GameObject* panel = ui ? ui->gReplayScreen.get() : nullptr;
        if (!panel || !panel->activeInHierarchy()) return nullptr;
        auto* replay = panel->GetComponent<game::ReplayGame>();
        if (!replay) return nullptr;
        for (engine::GameObject* b : {replay->btnFreeRevival.get(), replay->btnRevival.get()})
            if (b && b->activeInHierarchy()) {
                *free = b == replay->btnFreeRevival.get();
                return b;
            }
        return nullptr;
    }
};

TEST_F(NoTouchRunTest, LosesAfterTheLastReviveAndEndsOnTheGameOverPanel) {
    std::ofstream(dataDir / "ads.json") << R"({"autoClose": true})";
    Launch("no-touch-revives.json");
    ASSERT_TRUE(StepUntilPlaying());

    // Each revive: the script's tap lands on the panel's button, and the song plays again.
    const std::vector<std::pair<int, bool>> revives = {{1100, true}, {2200, false}};
    for (const auto& [frame, free] : revives) {
        ASSERT_TRUE(StepUntil([at = frame] { return engine::Time::frameCount + 1 >= at; }, 4000));
        ASSERT_TRUE(Match());
        EXPECT_EQ(Match()->gameState, GameState::GAME_OVER);
        bool isFree = false;
        engine::GameObject* button = ReviveButton(&isFree);
        ASSERT_NE(button, nullptr) << "a revive panel is up at frame " << frame;
        EXPECT_EQ(isFree, free);
        EXPECT_TRUE(Covers(button, {360, 590})) << "the script's tap meets the revive button";
        ASSERT_TRUE(StepUntilPlaying(60 * 30)) << "the revive at frame " << frame << " plays the song again";
        EXPECT_GT(Match()->missCount, 0);
    }
    EXPECT_EQ(game::LevelController::ins->numRevival, 2);

    bool offeredAgain = false;
    ASSERT_TRUE(StepUntil(
        [&offeredAgain] {
            bool free = false;
            if (ReviveButton(&free)) offeredAgain = true;
            return ActiveScene() == game::SceneController::SCENE_GAME_RESULT;
        },
        60 * 60));
    EXPECT_FALSE(offeredAgain) << "no third revive";
    Step(2);
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::LOSE);
    ASSERT_TRUE(game::GameResultSceneController::ins);
    ASSERT_TRUE(game::GameResultSceneController::ins->gGameOver);
    EXPECT_TRUE(game::GameResultSceneController::ins->gGameOver->activeInHierarchy()) << "the game-over panel shows";
    EXPECT_FALSE(game::GameResultSceneController::ins->gGameResult->activeInHierarchy());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
