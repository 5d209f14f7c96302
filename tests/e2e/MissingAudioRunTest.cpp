// A run of a song whose instrumental is missing from the game's content: the game scene shows its
// error popup, the song never starts, and the popup's button takes the player back to the
// launcher. The script taps "Sunrise Run" on normal at frame 5 and the popup's button at frame 90.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/SceneController.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "match/GameController.h"
#include "engine/World.h"
#include "menus/CommonPopup.h"
#include "menus/ListSongController.h"
#include "menus/SceneLoading.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

namespace fs = std::filesystem;

class MissingAudioRunTest : public testing_support::EndToEndTest {
protected:
    testing_support::TempFolder copy;
};

TEST_F(MissingAudioRunTest, ShowsTheErrorPopupAndItsButtonGoesBackToTheSongList) {
    fs::copy(engine::Engine::DefaultContentDir() / "resources", copy.path() / "resources", fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(copy.path() / "resources/MusicData/demo-sunrise_Inst.mp3"));
    contentDir = copy.path();

    Launch("missing-audio.json");
    bool everPlayed = false;
    auto watch = [&everPlayed](const std::function<bool()>& done) {
        return [&everPlayed, done] {
            const game::GameController* match = game::GameController::THIS.get();
            if (match && match->gameState == game::GameState::PLAYING) everPlayed = true;
            return done();
        };
    };
    ASSERT_TRUE(StepUntil(watch([] { return game::CommonPopup::ins && game::CommonPopup::ins->IsShown(); }), 89));
    EXPECT_EQ(ActiveScene(), game::SceneController::SCENE_GAME);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "The song's audio cannot be loaded"));
    ASSERT_TRUE(game::CommonPopup::ins->button1);
    EXPECT_TRUE(Covers(game::CommonPopup::ins->button1->gameObject(), {360, 607})) << "the script's tap must hit the button";

    ASSERT_TRUE(StepUntil(watch([] { return engine::FindObjectOfType<game::ListSongController>() != nullptr; }), 300));
    EXPECT_EQ(ActiveScene(), game::SceneController::SCENE_LEVEL_SELECT);
    EXPECT_FALSE(everPlayed);
    StepSeconds(0.5);  // the loading screen fades out
    ASSERT_TRUE(game::SceneLoading::instance) << "the way home shows the loading screen";
    EXPECT_FALSE(game::SceneLoading::instance->IsShown()) << "the song list takes it away";
}

}  // namespace
