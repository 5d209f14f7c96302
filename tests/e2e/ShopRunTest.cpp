// The shop as a player uses it, headless: from mode select into the shop, a tap on a locked
// character whose button reads FREE, the advert watched to its end, the character in use; then
// back to free play, where the next song loads that character in the player's place.

#include <gtest/gtest.h>

#include <string>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "content/scenes/ShopScene.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "menus/SongUI.h"
#include "menus/shop/CharacterSelect.h"
#include "menus/shop/CharacterSelectCell.h"
#include "tests/e2e/MenuRunTest.h"

namespace {

using game::SceneController;

// Lookups go through the live scene on each call, because the test crosses from mode select to the
// shop and back and then into a match.
class ShopRunTest : public testing_support::MenuRunTest {
protected:
    static game::SongUI* Row(const std::string& songId) {
        for (game::SongUI* row : engine::FindObjectsOfType<game::SongUI>())
            if (row->songID == songId && row->gameObject()->activeInHierarchy()) return row;
        return nullptr;
    }
    // The player page, once the shop is open.
    static game::CharacterSelect* PlayerPage() {
        for (game::CharacterSelect* page : engine::FindObjectsOfType<game::CharacterSelect>())
            if (page->gameObject()->name == game::CharacterSelect::kPlayerPageName) return page;
        return nullptr;
    }
    // A missing loading object counts as not shown, so waiting for the opposite also ends when
    // there is none.
    static bool LoadingShown() {
        game::SceneLoading* loading = game::SceneLoading::instance.get();
        return loading && loading->IsShown();
    }
    // Gives null both when the page does not exist yet and when no cell has this id, so it can be
    // polled while the shop is still being built.
    static game::CharacterSelectCell* PlayerCell(const std::string& id) {
        game::CharacterSelect* page = PlayerPage();
        if (!page) return nullptr;
        for (game::CharacterSelectCell* cell : page->Cells())
            if (cell->characterModel == id) return cell;
        return nullptr;
    }
};

TEST_F(ShopRunTest, AFreeCharacterUnlockedByAnAdvertSingsTheNextSong) {
    OpenScene(SceneController::SCENE_MODE_SELECT, testing_support::kQuickAdverts);
    ASSERT_TRUE(StepUntil([] { return Named("Shop") != nullptr; }, 120));
    Step(10);
    Tap(Named("Shop"));
    // The scene name is tested first, and the cell must exist too, because the lines below
    // dereference it without another check.
    ASSERT_TRUE(StepUntilWall(
        [] { return ActiveScene() == content::ShopScene::kSceneName && PlayerCell("Grelt"); }, 15.0));
    ASSERT_TRUE(StepUntilWall([] { return !LoadingShown(); }, 10.0)) << "the shop ends the loading screen";
    // This pointer is used until the character is in use, all of it before Back is tapped. After
    // that the shop's objects must not be touched through it.
    game::CharacterSelectCell* cell = PlayerCell("Grelt");
    engine::GameObject* grelt = cell->gameObject();
    ASSERT_TRUE(cell->isLock) << "a fresh profile has only the default";
    Tap(grelt);
    Step(5);
    // The button is read only after the tap on the cell and a few frames, since it belongs to the
    // page and reflects the selected character.
    engine::GameObject* unlock = PlayerPage()->gButtonUnlockAds.get();
    ASSERT_TRUE(unlock && unlock->activeInHierarchy());
    EXPECT_EQ(unlock->GetComponentInChildren<engine::Text>()->text, "FREE");
    Tap(unlock);
    // Both flags are required: being unlocked alone would not show that the new character has
    // replaced the default one.
    ASSERT_TRUE(StepUntilWall([cell] { return !cell->isLock && cell->isInUse; }, 15.0))
        << "the advert ends and the character is unlocked and in use";
    // Two separate entries are kept: one string holding the id in use, and one integer per
    // character whose key ends in the id.
    EXPECT_EQ(engine::PlayerPrefs::GetString("InUseCharacter"), "Grelt");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UnlockCharacterGrelt"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingWrites()) << "the unlock is on disk at once";

    // The condition is never true, so this runs for its whole limit, and the false it returns is
    // ignored on purpose.
    StepUntilWall([] { return false; }, 1.0);  // the advert screen closes by itself
    // Back is not inside the player page but beside it, so it is searched for from the page's
    // parent.
    Tap(PlayerPage()->transform()->parent()->Find("Back")->gameObject());
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_MODE_SELECT && engine::GameObject::Find("FreePlay"); }, 15.0));
    Step(60);
    Tap(engine::GameObject::Find("FreePlay"));
    ASSERT_TRUE(StepUntilWall([] { return Row("demo-sunrise") != nullptr; }, 15.0));
    Step(30);
    // The capture must exist before Play is tapped, or the line that reports the model's load
    // could be missed.
    engine::LogCapture log;
    engine::Transform* play = Row("demo-sunrise")->transform()->Find("UnlockGroup/Play");
    ASSERT_TRUE(play);
    Tap(play->gameObject());
    ASSERT_TRUE(StepUntilPlayingWall()) << "the song starts";
    // The text is compared as the loader logs it, "RESOUCE" included, so both must change
    // together.
    EXPECT_TRUE(log.Contains("START LOAD OBJECT FROM RESOUCE: chars/Grelt")) << "the player's model is the one in use";
    game::GameController* match = Match();
    ASSERT_TRUE(match && match->mapData);
    game::Character* player = match->mapData->myPlayer.get();
    ASSERT_TRUE(player);
    // The loaded character carries the shop id as its tag, which ties the model in the match to
    // the cell that was tapped.
    EXPECT_EQ(player->tag, "Grelt");
    EXPECT_TRUE(player->gameObject()->activeInHierarchy());
}

}  // namespace
