// The ball-hop song list: mode select's BALL HOP entry opens it once its story week is cleared
// (and only warns before), Back returns to mode select; a song locked there (whatever free play
// and the two-player list say) shows the adverts it still needs under "-2jondal" + its id and the
// best score of "pebblon-" + its id; the last advert unlocks it under that key alone, and the song
// starts in the ball-hop match.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameConfig.h"
#include "core/GameMode.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "menus/ListSongController.h"
#include "menus/MenuPopups.h"
#include "modes/hop/PebblonSongUI.h"
#include "platform/Analytics.h"
#include "presentation/widgets/HighScore.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/MenuFixtures.h"

namespace {

using game::GameStatic;
using game::PebblonSongUI;
using game::SceneController;

constexpr const char* kSong = "demo-tideline";  // locked in the catalogue, not online
constexpr const char* kStandInMark = "PebblonGameStandIn";

class PebblonSongListTest : public testing_support::MenuRunTest {
  protected:
    // The ball-hop match scene is another piece of work: a stand-in marks that its load was asked
    // for and reached.
    static void StandInForTheMatchScene() {
        engine::SceneManager::ReplaceScene(game::SceneNames::SCENE_GAME_PEBBLON,
                                           [] { engine::GameObject::Create(kStandInMark); });
    }
    static PebblonSongUI* Row(const std::string& id) {
        for (PebblonSongUI* row : engine::FindObjectsOfType<PebblonSongUI>())
            if (row->songID == id && row->gameObject()->activeInHierarchy()) return row;
        return nullptr;
    }
    // The song's row is made once the list has scrolled to it.
    bool ShowRow(const std::string& id) {
        game::ListSongController* list = engine::FindObjectOfType<game::ListSongController>();
        if (!list || !list->scroller) return false;
        for (size_t i = 0; i < list->listSongs.size(); ++i)
            if (list->listSongs[i]->id == id) list->scroller->JumpToDataIndex(static_cast<int>(i), 0.5f, 0.5f);
        return StepUntil([&] { return Row(id) != nullptr; }, 120);
    }
    static void ClearedWeeks(int weeks) {
        game::StoreProvider::instance.PlayerProfileStore().SetCurrentWeekUnlock(weeks);
    }
};

TEST_F(PebblonSongListTest, ALockedSongUnlocksByAdvertsUnderItsBallHopKeyAndStarts) {
    OpenScene(SceneController::SCENE_LEVEL_SELECT_PEBBLON, testing_support::kQuickAdverts);
    StandInForTheMatchScene();
    game::GameConfig::adsToUnlockSong = 3;
    game::GameConfig::minSessionsForInterstitial = 1000;
    const std::string key = GameStatic::MakeKeyForPebblonMode(kSong);
    EXPECT_EQ(key, std::string("-2jondal") + kSong) << "the fixed text leads, the id follows";
    GameStatic::setNumberAdsOfSong(key, 2);
    // Open in free play and in the two-player list: neither counts here.
    GameStatic::setSongStatus(kSong, 1);
    GameStatic::setSongStatus(GameStatic::MakeKeyForTwoJondalMode(kSong), 1);
    game::PlayerStatsStore::TrySetHighScore(std::string(GameStatic::PREFIX_PEBBLON) + kSong, 4321);
    Step(10);
    ASSERT_TRUE(ShowRow(kSong));
    PebblonSongUI* row = Row(kSong);
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::PebblonFreePlay);
    EXPECT_TRUE(row->iconLock->activeSelf());
    EXPECT_EQ(row->numAdsRemainText->text, "x1");
    engine::Transform* best = row->transform()->Find(PebblonSongUI::kHighScorePath);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->gameObject()->GetComponent<game::HighScore>()->id, std::string("pebblon-") + kSong);

    platform::Analytics::ClearRecordedEvents();
    row->viewAdsToUnlock();
    ASSERT_TRUE(StepUntilWall([&] { return GameStatic::isSongUnlock(key); }, 10.0));
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(key), 3);
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(kSong), 0) << "the free-play count is its own";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_" + key, 0), 1);
    const auto recent = GameStatic::getListLastSongsUnlock();
    EXPECT_NE(std::find(recent.begin(), recent.end(), kSong), recent.end()) << "the plain id is listed";
    EXPECT_EQ(testing_support::DesignEvents(std::string("PebblonFreePlay:WatchAds:") + kSong), 1);

    // The watched advert plays the song as well.
    ASSERT_TRUE(StepUntilWall([] { return engine::GameObject::Find(kStandInMark) != nullptr; }, 10.0))
        << ActiveScene();
    EXPECT_EQ(ActiveScene(), game::SceneNames::SCENE_GAME_PEBBLON);
    EXPECT_EQ(testing_support::DesignEvents(std::string("PebblonFreePlay:PlaySong:") + kSong), 1);
    const game::LevelController* level = game::LevelController::ins.get();
    EXPECT_EQ(level->gameMode, game::GameMode::PebblonFreePlay);
    EXPECT_EQ(level->eventId, "pebblon-");
    ASSERT_TRUE(level->GetCurrentSong());
    EXPECT_EQ(level->GetCurrentSong()->id, kSong);
}

TEST_F(PebblonSongListTest, ModeSelectsBallHopEntryOpensTheListOnceItsWeekIsCleared) {
    OpenScene(SceneController::SCENE_MODE_SELECT, testing_support::kQuickAdverts);
    game::GameConfig::ballHopUnlockWeek = 1;
    ClearedWeeks(1);  // week 1 not passed yet
    Step(10);
    engine::GameObject* entry = Named("BallHop");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->transform()->Find("Lock")->gameObject()->activeSelf());
    Tap(entry);
    Step(10);
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT) << "a locked mode only warns";
    const auto* warning = Named("ModeWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->activeInHierarchy());

    OpenScene(SceneController::SCENE_MODE_SELECT, testing_support::kQuickAdverts);
    game::GameConfig::ballHopUnlockWeek = 1;
    ClearedWeeks(2);
    Step(10);
    entry = Named("BallHop");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->transform()->Find("Lock")->gameObject()->activeSelf());
    Tap(entry);
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_LEVEL_SELECT_PEBBLON; }, 10.0));
    ASSERT_TRUE(StepUntil([] { return Row("demo-sunrise") != nullptr; }, 120)) << "the list shows ball-hop rows";
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::PebblonFreePlay);

    StepSeconds(1.0);  // the loading cover fades out
    Tap(Named("Back"));
    EXPECT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_MODE_SELECT; }, 10.0))
        << ActiveScene();
}

}  // namespace
