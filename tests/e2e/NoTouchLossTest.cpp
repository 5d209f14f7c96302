// Every demo song at every difficulty, picked on the launcher and then left alone: no note is
// touched, and the revive offer is declined ("No thanks"), so the run ends on the result scene's
// game-over panel. A stage tuned so softly that misses alone cannot empty the health would be won
// by a player who never touches.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/DataTransaction.h"
#include "core/GameMode.h"
#include "core/GameResultSceneController.h"
#include "core/SceneController.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/scenes/LauncherScene.h"
#include "core/Song.h"
#include "core/SongData.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menus/SongLauncher.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "presentation/GameUI.h"
#include "match/GameController.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

using game::Difficulty;

struct Choice {
    const char* song;
    Difficulty difficulty;
};

class NoTouchLossTest : public testing_support::EndToEndTest {
protected:
    // Lets the song run untouched, declining every revive, and checks it ends on the game-over panel.
    void LoseWithoutTouching(const Choice& choice) {
        ASSERT_TRUE(StepUntilPlaying());
        EXPECT_EQ(Match()->songID, choice.song);
        int declined = 0;
        ASSERT_TRUE(StepUntil(
            [&declined] {
                // Once tapped the panel goes; a panel still up a second later is tapped again.
                if (engine::Time::frameCount % 60 == 0 && DeclineRevive()) ++declined;
                return ActiveScene() == game::SceneController::SCENE_GAME_RESULT;
            },
            60 * 120));
        EXPECT_GE(declined, 1) << "the song was lost and a revive offered";
        Step(2);
        ASSERT_NE(game::DataTransaction::Instance(), nullptr);
        EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::LOSE);
        ASSERT_TRUE(game::GameResultSceneController::ins);
        ASSERT_TRUE(game::GameResultSceneController::ins->gGameOver);
        EXPECT_TRUE(game::GameResultSceneController::ins->gGameOver->activeInHierarchy()) << "the game-over panel shows";
        EXPECT_TRUE(logs->Contains(engine::LogLevel::Info, std::string("Song ") + choice.song + " on " +
                                                               game::ToString(choice.difficulty) +
                                                               " lost: score 0, accuracy 0%"))
            << "one line tells how the song ended";
        EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
    }
};

TEST_F(NoTouchLossTest, EveryDemoSongAtEveryDifficultyIsLostWithoutATouch) {
    const Choice choices[] = {{"demo-sunrise", Difficulty::easy},    {"demo-sunrise", Difficulty::normal},
                              {"demo-sunrise", Difficulty::hard},    {"demo-nightdrive", Difficulty::easy},
                              {"demo-nightdrive", Difficulty::normal}, {"demo-nightdrive", Difficulty::hard}};
    for (const Choice& choice : choices) {
        const std::string pick = std::string("pick-") + choice.song + "-" + game::ToString(choice.difficulty) + ".json";
        SCOPED_TRACE(pick);
        // No advert stands in the way: after a few songs an interstitial would come before the result.
        std::ofstream(dataDir / "ads.json") << R"({"enabled": false})";
        Launch(pick);
        LoseWithoutTouching(choice);
    }
}

TEST_F(NoTouchLossTest, EveryLaterSongOfTheCatalogueIsLostWithoutATouchToo) {
    const Difficulty difficulties[] = {Difficulty::easy, Difficulty::normal, Difficulty::hard};
    std::vector<std::string> songs;
    if (auto catalogue = engine::Resources::Load<game::SongData>("SongData"))
        for (const auto& song : catalogue->listSong)
            if (song->id != "demo-sunrise" && song->id != "demo-nightdrive" && song->id != game::Song::TutorialId)
                songs.push_back(song->id);
    ASSERT_GE(songs.size(), 6u);
    for (const std::string& id : songs)
        for (Difficulty difficulty : difficulties) {
            SCOPED_TRACE(id + " " + game::ToString(difficulty));
            std::ofstream(dataDir / "ads.json") << R"({"enabled": false})";
            Launch("no-touches.json", content::kLauncherScene);
            ASSERT_TRUE(StepUntil([] { return AtLauncher(); }, 60));
            // As the launcher's button for that song and difficulty does.
            engine::FindObjectOfType<game::SongLauncher>()->Play(id, difficulty);
            LoseWithoutTouching({id.c_str(), difficulty});
        }
}

}  // namespace
