// The two-player song list as two players use it: a row's Play opens the side picker, the second
// character is chosen, the picker's Play starts the song in the two-player scene with the
// player-side notes rising, and the result's Songs button comes back to the list.

#include <gtest/gtest.h>

#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "menus/SongUI.h"
#include "modes/duel/TwoJondalGameController.h"
#include "modes/duel/TwoJondalGameResult.h"
#include "modes/duel/TwoJondalSongUIDetail.h"
#include "tests/e2e/MenuRunTest.h"

namespace {

using game::SceneController;

// Row and Part hold no state and search the live scene on each call, answering null when nothing
// matches. That lets a Row lookup serve as the waiting condition twice: when the list first fills,
// and when the result scene hands back to it.
class TwoPlayerListRunTest : public testing_support::MenuRunTest {
  protected:
    static game::SongUI* Row(const std::string& songId) {
        for (game::SongUI* row : engine::FindObjectsOfType<game::SongUI>())
            if (row->songID == songId && row->gameObject()->activeInHierarchy()) return row;
        return nullptr;
    }
    // The path is relative to root, with slashes stepping down through children. A null root gives
    // null too, so callers can pass a lookup's result straight in.
    static engine::GameObject* Part(const engine::GameObject* root, const char* path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(TwoPlayerListRunTest, ThePickersChoiceStartsTheSongAndTheResultComesBackToTheList) {
    OpenScene(SceneController::SCENE_LEVEL_SELECT_TWO_JONDAL, testing_support::kQuickAdverts);
    ASSERT_TRUE(StepUntil([] { return Row("demo-sunrise") != nullptr; }, 120)) << "the list shows its rows";
    Step(30);
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::TwoJondal);
    Tap(Part(Row("demo-sunrise")->gameObject(), "UnlockGroup/Play"));
    Step(5);
    game::TwoJondalSongUIDetail* picker = game::TwoJondalSongUIDetail::ins.get();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->container->activeInHierarchy()) << "Play opens the side picker";
    // The second choice must be made before Play. It clears isSelectPlayer1, and its effect shows
    // later, when the running match names its first player "Player 2".
    Tap(Part(picker->container.get(), "Card/Choice2"));
    EXPECT_FALSE(game::LevelController::ins->isSelectPlayer1);
    Tap(Part(picker->container.get(), "Card/Play"));
    ASSERT_TRUE(StepUntilPlayingWall());
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME_TWO_JONDAL);
    // The cast gives null for any other kind of match, so the assertion below also proves that the
    // two-player controller is running.
    auto* match = dynamic_cast<game::TwoJondalGameController*>(Match());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->songID, "demo-sunrise");
    ASSERT_TRUE(match->twoJondalGamePlay);
    EXPECT_EQ(match->twoJondalGamePlay->FirstPlayer().Name(), "Player 2");

    // No touches are fed during the song, so neither half gains on the other and the verdict is a
    // draw. The raw match pointer is not used beyond this wait, which ends in another scene.
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_TWO_JONDAL_GAME_RESULT; }, 120));
    StepSeconds(3.0);
    auto* panel = engine::FindObjectOfType<game::TwoJondalGameResult>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameResult->text, "Draw");
    Tap(Part(panel->buttonContainer.get(), "Home"));
    ASSERT_TRUE(StepUntilWall([] { return Row("demo-sunrise") != nullptr; }, 30)) << "back on the list";
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_LEVEL_SELECT_TWO_JONDAL);
}

}  // namespace
