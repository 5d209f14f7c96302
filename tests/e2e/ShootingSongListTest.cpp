// The shooting song list: a song locked there (whatever free play says) shows the adverts it
// still needs under "shotting-" + its id; the last advert unlocks it under that key alone, and
// the song starts in the shooting match, with the shooting mode's own analytics names.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameConfig.h"
#include "core/GameMode.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/ListView.h"
#include "menus/ListSongController.h"
#include "modes/shooting/ShottingGameSongUI.h"
#include "platform/Analytics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InstantAds.h"
#include "tests/support/MenuFixtures.h"

namespace {

using game::GameStatic;
using game::ShottingGameSongUI;

constexpr const char* kSong = "demo-tideline";  // locked in the catalogue, not online

// The helpers look rows up in the running scene and advance frames, so a test can wait for
// something the list or the match produces later.
class ShootingSongListTest : public testing_support::EngineTest {
protected:
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    // Returns null while no active row carries the id, which is normal before the list has
    // scrolled there. That makes it usable as a wait condition as well as a lookup.
    ShottingGameSongUI* Row(const std::string& id) {
        for (ShottingGameSongUI* row : engine::FindObjectsOfType<ShottingGameSongUI>())
            if (row->songID == id && row->gameObject()->activeInHierarchy()) return row;
        return nullptr;
    }
    // Tests the condition before each step and once more after the last. With 120 frames that is
    // up to 120 steps and 121 tests, so a condition met by the final step still counts, and one
    // already true costs no frame.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(ShootingSongListTest, ALockedSongUnlocksByAdvertsUnderItsShootingKeyAndStarts) {
    {
        engine::ConstructionScope scope;
        auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        level->songData = engine::Resources::Load<game::SongData>("SongData");
    }
    testing_support::InstantAds ads;
    ASSERT_TRUE(ads.Start());
    // Three adverts are needed and two are stored below under the shooting key, so the row must
    // read "x1" (3 - 2) and a single advert completes the unlock.
    game::GameConfig::adsToUnlockSong = 3;
    game::GameConfig::minSessionsForInterstitial = 1000;
    const std::string key = GameStatic::MakeKeyForShottingGameMode(kSong);
    EXPECT_EQ(key, std::string("shotting-") + kSong);
    GameStatic::setNumberAdsOfSong(key, 2);
    GameStatic::setSongStatus(kSong, 1);  // unlocked in free play: no help here

    engine::SceneManager::LoadScene(game::SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME);
    Step(10);
    // The song's row is made once the list has scrolled to it.
    game::ListSongController* list = engine::FindObjectOfType<game::ListSongController>();
    ASSERT_TRUE(list && list->scroller);
    // The position in listSongs serves as the scroller's data index. If the song were not in the
    // list, no jump would happen and the wait for its row would fail.
    for (size_t i = 0; i < list->listSongs.size(); ++i)
        if (list->listSongs[i]->id == kSong) list->scroller->JumpToDataIndex(static_cast<int>(i), 0.5f, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return Row(kSong) != nullptr; }, 120));
    ShottingGameSongUI* row = Row(kSong);
    // The test never sets a mode on the controller it made, so this value has to come from opening
    // the song list.
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::FreePlayShottingGame);
    EXPECT_TRUE(row->iconLock->activeSelf());
    EXPECT_EQ(row->numAdsRemainText->text, "x1");

    // Empties the record before the tap, so the counts of 1 below cover only what this unlock and
    // start send.
    platform::Analytics::ClearRecordedEvents();
    row->viewAdsToUnlock();
    ASSERT_TRUE(StepUntil([&] { return GameStatic::isSongUnlock(key); }, 60 * 5));
    // The stored 2 plus this one advert gives 3, the number set as needed.
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(key), 3);
    EXPECT_EQ(GameStatic::getNumberAdsOfSong(kSong), 0) << "the free-play count is its own";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_" + key, 0), 1);
    EXPECT_EQ(testing_support::DesignEvents(std::string("ShottingGameFreePlay:WatchAds:") + kSong), 1);

    ASSERT_TRUE(StepUntil([] { return Scene() == game::SceneNames::SCENE_GAME_SHOTTING_GAME; }, 60 * 10));
    // This event is spelled "Shooting" while the advert event above is spelled "Shotting". Both
    // are matched as full names, so changing either spelling breaks the test.
    EXPECT_EQ(testing_support::DesignEvents(std::string("ShootingGameFreePlay:PlaySong:") + kSong), 1);
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::FreePlayShottingGame);
    // The event id is the bare prefix, the same text that stands before the song id in the unlock
    // key.
    EXPECT_EQ(game::LevelController::ins->eventId, "shotting-");
    ASSERT_TRUE(StepUntil(
        [] {
            // rfind with position 0 can match only at the start of the name, so this is a prefix
            // test and whatever follows the prefix is left open.
            for (const auto& e : platform::Analytics::RecordedEvents())
                if (e.kind == platform::AnalyticsEvent::Kind::Progression &&
                    e.name.rfind("shooting_song_index_", 0) == 0)
                    return true;
            return false;
        },
        60 * 10))
        << "the match's start names its progression in the shooting form";
}

}  // namespace
