// The touch scripts of the README's pictures, replayed on "PlaySong" (and on the two-player,
// note-up and ball-hop scenes) as the executable replays them: the perfect one still hits every
// note of "Sunrise Run" on time and wins, so the pictures can be made again from the commands
// beside them. The settings script still opens the panel
// from mode select and sets what the picture shows; the shop script previews the locked FREE
// character.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataTransaction.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/input/TouchScript.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "menus/SettingController.h"
#include "menus/shop/CharacterSelect.h"
#include "menus/shop/CharacterSelectCell.h"
#include "modes/duel/TwoJondalGamePlay.h"
#include "tests/e2e/EndToEndTest.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotScriptsTest : public testing_support::EndToEndTest {
  protected:
    static fs::path Script(const char* name) {
        return testing_support::FixturePath("") / ".." / ".." / "docs" / "screenshots" / name;
    }
};

TEST_F(ScreenshotScriptsTest, ThePerfectScriptStillWinsSunriseRunWithoutAMiss) {
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(Script("sunrise-perfect.json")));
    engine::SceneManager::LoadScene("PlaySong");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "GameResult"; }, 60 * 70));
    const game::DataTransaction* handover = game::DataTransaction::instance.get();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(handover->missCount, 0);
    EXPECT_EQ(handover->goodCount + handover->coolCount + handover->badCount, 0);
    EXPECT_GT(handover->perfectCount, 20);
}

TEST_F(ScreenshotScriptsTest, TheModeScriptsStillWinTheirSongs) {
    // The lower half of the two-player song alone, and the note-up song, both opened on their own.
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(Script("two-player-lower.json")));
    engine::SceneManager::LoadScene("GameTwoJondal");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "TwoJondalGameResult"; }, 60 * 70));
    const game::DataTransaction* handover = game::DataTransaction::instance.get();
    ASSERT_NE(handover, nullptr);
    ASSERT_TRUE(handover->twoJondalGamePlay);
    EXPECT_EQ(handover->twoJondalGamePlay->Result(), game::TwoJondalGamePlay::kFirstWins);
    EXPECT_EQ(handover->twoJondalGamePlay->FirstPlayer().Misses(), 0);
    EXPECT_GT(handover->twoJondalGamePlay->FirstPlayer().PerfectCount(), 20);

    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(Script("note-up-perfect.json")));
    engine::SceneManager::LoadScene("GameDownToUp");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "GameResult"; }, 60 * 70));
    handover = game::DataTransaction::instance.get();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(handover->missCount + handover->goodCount + handover->coolCount + handover->badCount, 0);
    EXPECT_GT(handover->perfectCount, 20);
}

// The ball-hop script drags the ball of the road laid with the seed of its command.
class HopScreenshotScriptTest : public ScreenshotScriptsTest {
  protected:
    void Configure(engine::EngineConfig& config) override {
        ScreenshotScriptsTest::Configure(config);
        config.seed = 1;
    }
};

TEST_F(HopScreenshotScriptTest, TheBallHopScriptStillLandsOnEveryPlatformAndWins) {
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(Script("hop-perfect.json")));
    engine::SceneManager::LoadScene("PebblonGame");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "GameResult"; }, 60 * 70));
    const game::DataTransaction* handover = game::DataTransaction::instance.get();
    ASSERT_NE(handover, nullptr);
    EXPECT_EQ(handover->gameResult, game::GameResultKind::WIN);
    EXPECT_EQ(handover->missCount + handover->goodCount + handover->coolCount + handover->badCount, 0);
    EXPECT_GT(handover->perfectCount, 20);
}

TEST_F(ScreenshotScriptsTest, TheSettingsScriptOpensThePanelRaisesTheOffsetAndTurnsTheComboOff) {
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(Script("settings-open.json")));
    engine::SceneManager::LoadScene("ModeSelect2");
    Step(90);  // as many frames as the picture's run
    const auto* panel = engine::FindObjectOfType<game::SettingController>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(panel->txtDelayTime);
    EXPECT_EQ(panel->txtDelayTime->text, "100ms");
    EXPECT_FALSE(game::SettingController::IsShowCombo());
    EXPECT_TRUE(game::SettingController::isSfxOn()) << "the taps land on the rows they are meant for only";
}

TEST_F(ScreenshotScriptsTest, TheShopScriptPreviewsTheLockedFreeCharacter) {
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(Script("shop-tap-locked.json")));
    engine::SceneManager::LoadScene("Shop");
    Step(90);
    game::CharacterSelect* page = nullptr;
    for (game::CharacterSelect* p : engine::FindObjectsOfType<game::CharacterSelect>())
        if (p->gameObject()->name == game::CharacterSelect::kPlayerPageName) page = p;
    ASSERT_TRUE(page && page->selectedCell);
    EXPECT_EQ(page->selectedCell->characterModel, "Grelt");
    EXPECT_TRUE(page->selectedCell->isLock);
    EXPECT_TRUE(page->gButtonUnlockAds->activeInHierarchy());
    EXPECT_EQ(page->InUseId(), "default-bf");
}

}  // namespace
