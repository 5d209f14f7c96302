// The character test as a player reaches it, headless: mode select's CHARACTER TEST entry opens
// the picker, a locked character is unlocked by an advert watched to its end, its details list its
// song, and the song cell's Play asks for the character-test game scene (a stand-in here) in the
// character-test mode with that character chosen; and the whole way through the real simulator.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/TouchScript.h"
#include "engine/render/Camera.h"
#include "engine/World.h"
#include "menus/SceneLoading.h"
#include "menus/chartest/CharacterDetailUI.h"
#include "menus/chartest/CharacterItemUI.h"
#include "match/GameState.h"
#include "modes/chartest/CharacterTestSimulatorGameController.h"
#include "modes/chartest/CharacterTestSongUI.h"
#include "presentation/QuavGameResult.h"
#include "presentation/audio/PianoSoundController.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/MenuFixtures.h"

namespace {

using game::CharacterItemUI;
using game::SceneController;

class CharacterTestRunTest : public testing_support::MenuRunTest {
protected:
    static CharacterItemUI* Tile(const std::string& id) {
        // Null until the picker has made the tile, so callers wait on it before they read a field.
        for (CharacterItemUI* tile : engine::FindObjectsOfType<CharacterItemUI>())
            if (tile->data.characterID == id) return tile;
        return nullptr;
    }
    static bool LoadingShown() {
        game::SceneLoading* loading = game::SceneLoading::instance.get();
        // No loading screen at all counts as not shown.
        return loading && loading->IsShown();
    }
};

TEST_F(CharacterTestRunTest, ALockedCharacterUnlockedByAnAdvertStartsItsSongInTheCharacterTest) {
    OpenScene(SceneController::SCENE_MODE_SELECT, testing_support::kQuickAdverts);
    engine::SceneManager::ReplaceScene(SceneController::SCENE_GAME_CHARACTER_TEST,
                                       [] { engine::GameObject::Create("SimulatorStandIn"); });
    ASSERT_TRUE(StepUntil([] { return Named("CharacterTest") != nullptr; }, 120));
    Step(10);
    // Narrows the default characters to "bf" so that Grelt starts locked; the next test leaves the
    // list alone and finds Grelt open. It is set before the tap that opens the picker.
    game::GameConfig::defaultUnlockedCharacters = "bf";
    Tap(Named("CharacterTest"));
    ASSERT_TRUE(StepUntilWall(
        [] { return ActiveScene() == SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST && Tile("Grelt"); }, 15.0))
        << "the entry is live: no coming-soon toast";
    ASSERT_TRUE(StepUntilWall([] { return !LoadingShown(); }, 10.0)) << "the picker ends the loading screen";
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::CharacterTest);
    ASSERT_TRUE(Tile("bf")->btnDetail->activeInHierarchy()) << "a default character";

    // The same tile is held across the advert, so the checks after it show that this tile changed
    // and was not merely replaced by a new one. The wait tests the reference before using it.
    engine::Ref<CharacterItemUI> grelt(Tile("Grelt"));
    ASSERT_TRUE(grelt->iconLock->activeInHierarchy());
    EXPECT_FALSE(grelt->btnDetail->activeInHierarchy());
    Tap(grelt->iconLock->transform()->Find("Unlock")->gameObject());
    ASSERT_TRUE(StepUntilWall([grelt] { return grelt && grelt->btnDetail->activeInHierarchy(); }, 15.0))
        << "the advert ends and the tile turns over in place";
    EXPECT_FALSE(grelt->iconLock->activeInHierarchy());
    EXPECT_TRUE(game::PlayerStatsStore::IsCharacterUnlocked("Grelt"));
    // The condition is never met, so this simply steps for one second, and the result is ignored
    // on purpose. The next tap would otherwise meet the advert screen.
    StepUntilWall([] { return false; }, 1.0);  // the advert screen closes by itself

    Tap(grelt->btnDetail.get());
    game::CharacterDetailUI* detail = game::CharacterDetailUI::ins.get();
    ASSERT_TRUE(detail && detail->container->activeInHierarchy());
    // Takes the first song cell under the list, the one that comes unlocked with the character.
    auto* cell = detail->listSongContainer->GetComponentInChildren<game::CharacterTestSongUI>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->currentCharacter().characterID, "Grelt");
    EXPECT_EQ(cell->songID, "demo-sunrise");
    ASSERT_TRUE(cell->unlockGroup->activeInHierarchy()) << "the first song came with the character";
    Step(5);
    Tap(cell->transform()->Find("UnlockGroup/Play")->gameObject());
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_GAME_CHARACTER_TEST; }, 20.0));
    EXPECT_NE(engine::GameObject::Find("SimulatorStandIn"), nullptr);
    game::LevelController* level = game::LevelController::ins.get();
    EXPECT_EQ(level->gameMode, game::GameMode::CharacterTest);
    // This is the front of the best score's key: "ctest-", the character, a dash and the song give
    // "ctest-Grelt-demo-sunrise", which the next test reads.
    EXPECT_EQ(level->eventId, "ctest-");
    // Places count from 0, so 1 is the second character.
    EXPECT_EQ(level->currentCharacterIndex, 1) << "Grelt's place in the character list";
    EXPECT_EQ(testing_support::DesignEvents("CharacterTestFreePlay:PlaySong:demo-sunrise"), 1);
}

// The whole way: the picker's cell starts the real simulator with the chosen character, whose voices
// sing the taps; the song is sung to its result, the best score lands where the cell reads it, and
// Next leads back to the picker.
TEST_F(CharacterTestRunTest, APickedCharactersSongIsSungWithItsVoicesToTheResultAndBackToThePicker) {
    // Opens the picker directly, without mode select, and with the default characters as
    // configured.
    OpenScene(SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST, testing_support::kQuickAdverts);
    ASSERT_TRUE(StepUntilWall([] { return Tile("Grelt") && !LoadingShown(); }, 15.0));
    engine::Ref<CharacterItemUI> grelt(Tile("Grelt"));
    ASSERT_TRUE(grelt->btnDetail->activeInHierarchy()) << "Grelt is one of the default characters";
    Tap(grelt->btnDetail.get());
    auto* cell = game::CharacterDetailUI::ins->listSongContainer->GetComponentInChildren<game::CharacterTestSongUI>();
    ASSERT_NE(cell, nullptr);
    Step(5);
    Tap(cell->transform()->Find("UnlockGroup/Play")->gameObject());
    ASSERT_TRUE(StepUntilPlayingWall());
    auto* sim = dynamic_cast<game::CharacterTestSimulatorGameController*>(Match());
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->currentCharacter.characterID, "Grelt");
    game::PianoSoundController* piano = game::PianoSoundController::Instance();
    // The size and the first entry are checked before the name is read, since either could be
    // missing if the voices were not loaded.
    ASSERT_TRUE(piano && piano->customInstruments.size() >= 2 && piano->customInstruments[0]);
    EXPECT_EQ(piano->customInstruments[0]->name, "Grelt-0");

    // A point in the lower half of the world is turned into screen coordinates once, before the
    // loop, while the match and its camera surely exist.
    const engine::Vector3 lower = sim->mainCamera->WorldToScreenPoint({0.0f, -4.0f, 0.0f});
    bool sang = false;
    // The limit is 5400 frames, 90 s at 60 frames a second.
    ASSERT_TRUE(StepUntil(
        [&] {
            // Taps fall on frames 8, 16, 24 and so on. They stop at PRE_GAME_OVER so that none is
            // left to press something on the result screen, and Match() is tested first because it
            // can be null once the scene changes.
            if (Match() && Match()->gameState != game::GameState::PRE_GAME_OVER && engine::Time::frameCount % 8 == 0)
                QueueTap({lower.x, lower.y}, 0, 2);
            // Listening starts only after a note has scored, and the flag stays set once a level
            // above 0.0001 is heard, so later silence cannot clear it.
            if (!sang && Match() && Match()->score > 0) sang = std::fabs(testing_support::RenderedLevel()) > 1e-4f;
            return ActiveScene() == SceneController::SCENE_GAME_RESULT;
        },
        60 * 90));
    Step(2);
    EXPECT_TRUE(sang) << "a pressed note sounds Grelt's voice";
    EXPECT_GT(game::PlayerStatsStore::GetHighScore("ctest-Grelt-demo-sunrise"), 0) << "the cell's own key";

    game::QuavGameResult* result = engine::FindObjectOfType<game::QuavGameResult>();
    ASSERT_NE(result, nullptr);
    // The button appears some time after the scene, and may not be set at first, so it is tested
    // before its state is read.
    ASSERT_TRUE(StepUntil([&] { return result->btnNext && result->btnNext->activeInHierarchy(); }, 60 * 10));
    // Two more seconds for the result to finish revealing itself before Next is tapped.
    Step(120);
    Tap(result->btnNext.get());
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST; }, 20.0));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
