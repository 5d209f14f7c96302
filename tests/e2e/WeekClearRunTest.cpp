// The week clear panel after the last song of a story week is won, drawn as a player sees it: the
// last song of the first week played perfectly in story mode, Next on its result, and the panel's
// lines as they come, the next week (a fresh player's first cleared week opens it) announced with
// its singer and songs, and the progress strip. The picture three seconds after the panel opens is the README's
// (set TAPLINE_KEEP_PICTURE to a file name to keep it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "menus/QuavWeekClear.h"
#include "presentation/QuavGameResult.h"
#include "progression/WeekProgressionUI.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::SceneController;

class WeekClearRunTest : public testing_support::MenuRunTest {
protected:
    void Configure(engine::EngineConfig& config) override {
        MenuRunTest::Configure(config);
        config.renderer = engine::RendererKind::Offscreen;
    }
};

TEST_F(WeekClearRunTest, WinningTheLastSongOfAWeekShowsThePanelsLinesOneAfterTheOther) {
    OpenScene(SceneController::SCENE_MODE_SELECT, testing_support::kQuickAdverts);
    ASSERT_TRUE(StepUntil([] { return game::LevelController::ins.get() != nullptr; }, 60));
    game::LevelController* level = game::LevelController::ins.get();
    const auto week = level->GetWeekSong(0);
    ASSERT_GE(week.size(), 2u);
    level->StartGame(game::GameMode::StoryMode, week.back()->id, false);
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME);
    ASSERT_TRUE(StepUntilPlayingWall());

    const auto script = testing_support::PerfectScript::FromMatch(*Match());
    engine::Input::AddSource(script.Feed(Match()));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneController::SCENE_GAME_RESULT; }, 60 * 120));
    ASSERT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::WIN);
    auto* scene = game::GameResultSceneController::ins.get();
    ASSERT_TRUE(scene && scene->gGameResult && scene->gWeekClear);
    auto* result = scene->gGameResult->GetComponentInChildren<game::QuavGameResult>(true);
    ASSERT_TRUE(StepUntil([&] { return result->btnNext && result->btnNext->activeInHierarchy(); }, 60 * 10));
    Step(120);
    Tap(result->btnNext.get());
    ASSERT_TRUE(scene->gWeekClear->activeInHierarchy());
    auto* clear = scene->gWeekClear->GetComponentInChildren<game::QuavWeekClear>(true);
    ASSERT_NE(clear, nullptr);

    const std::string info = "TAPLINE - NORMAL";
    const std::string score = game::QuavWeekClear::ScoreLine(level->weekScore, level->weekScore);
    StepSeconds(1.2);
    EXPECT_EQ(clear->txtResult->text, "") << "emptied, then the lines one by one";
    StepSeconds(0.5);
    EXPECT_EQ(clear->txtResult->text, info);
    EXPECT_FALSE(clear->gUnlockWeek->activeSelf());
    StepSeconds(0.5);
    EXPECT_EQ(clear->txtResult->text, info + score);
    StepSeconds(0.8);
    EXPECT_TRUE(clear->gUnlockWeek->activeSelf());
    const auto next = level->GetWeekSong(1);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(clear->txtResult2->text, "<color=#FBEF73>MARA VALE</color>\n" + next[0]->songName + " - " +
                                           next[1]->songName);

    testing_support::TempFolder folder;
    const auto file = folder.path() / "week-clear.png";
    ASSERT_TRUE(engine::Render::SaveScreenshot(file));  // three seconds after the panel opened
    if (const char* keep = std::getenv("TAPLINE_KEEP_PICTURE"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    // The strip shows the weeks and plays the unlocking of the next one, a second or two later.
    game::WeekProgressionUI* strip = clear->weekProgressionUI.get();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->gameObject()->activeInHierarchy());
    EXPECT_EQ(strip->weekItems.size(), static_cast<size_t>(level->GetMaxWeekLocal() + 1));
    EXPECT_FALSE(clear->hasPlayed);
    StepSeconds(2.3);
    EXPECT_TRUE(clear->hasPlayed);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
