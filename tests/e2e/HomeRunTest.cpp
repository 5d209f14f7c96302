// The game as it starts for a player: on the title screen, with the app-open advert of the primary
// network's stand-in (closing by itself here) and one tap on the title. The very first launch on a
// fresh data folder goes straight into the first song; the next one goes to mode select.

#include <gtest/gtest.h>

#include <fstream>

#include "content/Content.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "platform/ads/AdSimulation.h"
#include "engine/World.h"
#include "menus/ModeSelectController.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

using game::SceneController;

class HomeRunTest : public testing_support::EndToEndTest {
protected:
    // One launch on the title screen with the script's tap; answers the scene the tap opened.
    std::string LaunchAndTap() {
        Launch("tap-title.json", content::FirstScene());
        EXPECT_TRUE(StepUntil([] { return platform::AdSimulation::CurrentScreen() != nullptr; }, 200))
            << "the app-open advert shows over the title";
        EXPECT_TRUE(StepUntil([] { return ActiveScene() != SceneController::SCENE_HOME; }, 400)) << ActiveScene();
        Step(2);
        return ActiveScene();
    }
};

TEST_F(HomeRunTest, TheFirstLaunchPlaysTheFirstSongAndTheSecondGoesToModeSelect) {
    std::ofstream(dataDir / "ads.json") << R"({"autoClose": true, "interstitialSeconds": 1})";
    ASSERT_EQ(content::FirstScene(), SceneController::SCENE_HOME);

    EXPECT_EQ(LaunchAndTap(), SceneController::SCENE_GAME);
    const game::LevelController* level = game::LevelController::ins.get();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->GetCurrentSong());
    EXPECT_EQ(level->GetCurrentSong()->id, level->listSong.front()->id);
    EXPECT_EQ(level->GetCurrentSong()->id, game::Song::TutorialId) << "the catalogue starts with the tutorial";
    EXPECT_TRUE(StepUntilPlaying()) << "the song starts";

    EXPECT_EQ(LaunchAndTap(), SceneController::SCENE_MODE_SELECT);
    EXPECT_NE(engine::FindObjectOfType<game::ModeSelectController>(), nullptr) << "mode select itself";
    EXPECT_EQ(game::PlayerStatsStore::GetSessionCount(), 2);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
