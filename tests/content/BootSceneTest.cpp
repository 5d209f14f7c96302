/*
 * Loads the first scene twice and checks that the level controller and the remote configuration
 * come up with the catalogue, then survive the second load as single objects.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/LevelController.h"
#include "core/Song.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/Analytics.h"
#include "services/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace {

class BootSceneTest : public testing_support::EngineTest {};

TEST_F(BootSceneTest, HoldsThePlayStateAndTheRemoteConfigurationWithTheCatalogue) {
    engine::SceneManager::LoadScene(content::FirstScene());
    // One step lets the scene's objects start before the shared pointers are read.
    Step();
    ASSERT_TRUE(game::RemoteConfig::ins);
    ASSERT_TRUE(game::LevelController::ins);
    // The reference keeps the address of the first controller, to be compared after the reload.
    game::LevelController& level = *game::LevelController::ins;
    ASSERT_TRUE(level.songData);
    EXPECT_EQ(level.listSong.size(), level.songData->listSong.size());
    EXPECT_EQ(level.GetCurrentSong()->id, game::Song::TutorialId) << "the catalogue opens with the tutorial";
    EXPECT_EQ(level.gameDifficultMode, game::Difficulty::normal);
    EXPECT_TRUE(platform::Analytics::IsInitialized());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);

    // Opening the scene again keeps the first two.
    engine::SceneManager::LoadScene(content::FirstScene());
    // The counts are taken after two more steps, so that a duplicate from the second load has time
    // to go away.
    Step(2);
    EXPECT_EQ(game::LevelController::ins.get(), &level);
    EXPECT_EQ(engine::FindObjectsOfType<game::LevelController>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<game::RemoteConfig>().size(), 1u);
}

}  // namespace
