// The ball-hop song row: its own unlock flag and advert count under "-2jondal" + id, apart from
// free play's, the free songs, and an unlock by adverts stored under the mode's key.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "modes/hop/PebblonSongUI.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Checks how a song row of this mode decides between locked and open. SetInfo reads the stored
// flag and advert count under the mode's key and shows the outcome through the lock object and the
// remaining-adverts text, while _viewAdsToUnlock raises the count and stores the flag. The advert
// price and the test mode are global, so the fixture sets the price to 3 before each test and
// turns test mode off afterwards, even when an assertion ends the test early.
class PebblonSongUITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::adsToUnlockSong = 3;
        auto* go = engine::GameObject::Create("Row");
        row = go->AddComponent<PebblonSongUI>();
        row->iconLock = engine::GameObject::Create("Lock");
        row->numAdsRemainText = engine::GameObject::Create("Ads")->AddComponent<engine::Text>();
    }
    void TearDown() override {
        GameConfig::isTestMode = false;
        EngineTest::TearDown();
    }
    // The id fills the first three arguments alike. The false after the singer is the flag that
    // marks a song as given away when true.
    std::shared_ptr<Song> MakeSong(const std::string& id, bool online) {
        return std::make_shared<Song>(id, id, id, "Singer", false, online, true, true);
    }
    bool Locked() const { return row->iconLock->activeSelf(); }
    PebblonSongUI* row = nullptr;
};

TEST_F(PebblonSongUITest, TheModeKeepsItsOwnUnlockAndAdvertCount) {
    auto song = MakeSong("Plindo", false);
    GameStatic::setSongStatus("Plindo", 1);  // unlocked in free play only
    row->SetInfo("1", song, 0, 0, false, true, 0);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(row->numAdsRemainText->text, "x3");
    EXPECT_EQ(row->totalNumAdsToUnlock, 3);
    // One advert of three watched leaves 3 - 1 = 2. The row shows it only after SetInfo is called
    // again.
    engine::PlayerPrefs::SetInt("ads_song_-2jondalPlindo", 1);
    row->SetInfo("1", song, 0, 0, false, true, 0);
    EXPECT_EQ(row->numAdsRemainText->text, "x2");
    // The count still stands at 1 of 3 here, so it is the stored flag alone that opens the row.
    engine::PlayerPrefs::SetInt("unlock_song_-2jondalPlindo", 1);
    row->SetInfo("1", song, 0, 3, false, false, 3);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(row->SongKey(), "-2jondalPlindo");
}

TEST_F(PebblonSongUITest, FreeSongsNeedNoAdvert) {
    row->SetInfo("1", MakeSong("Cloudy", true), 0, 5, false, false, 5);  // online, costs 0
    EXPECT_FALSE(Locked());
    EXPECT_EQ(row->totalNumAdsToUnlock, 0);
    // With a price of 0 even an offline song is open. The next SetUp restores the 3.
    GameConfig::adsToUnlockSong = 0;
    row->SetInfo("2", MakeSong("Rainy", false), 0, 5, false, false, 5);
    EXPECT_FALSE(Locked());
    // A song the catalogue gives away is open without an advert under the mode's key.
    GameConfig::adsToUnlockSong = 3;
    row->SetInfo("3", std::make_shared<Song>("Sunny", "Sunny", "Sunny", "Singer", true, false, true, true), 0, 5,
                 false, false, 5);
    EXPECT_FALSE(Locked());
    // The row is open because of the song itself; no unlock has been stored for it.
    EXPECT_FALSE(GameStatic::isSongUnlock(row->SongKey()));
}

TEST_F(PebblonSongUITest, TheLastAdvertUnlocksUnderTheModesKey) {
    GameConfig::isTestMode = true;
    auto song = MakeSong("Plindo", false);
    // Two of three are already watched, so the single view below reaches the price.
    engine::PlayerPrefs::SetInt("ads_song_-2jondalPlindo", 2);
    row->SetInfo("1", song, 0, 0, false, false, 0);
    ASSERT_TRUE(Locked());
    // No frame is stepped afterwards: the count, the flag and the lock must all have changed by
    // the time the call returns.
    row->_viewAdsToUnlock();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ads_song_-2jondalPlindo", 0), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_-2jondalPlindo", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock_song_Plindo", 0), 0);  // free play stays locked
    EXPECT_FALSE(Locked());
    const auto recent = GameStatic::getListLastSongsUnlock();
    EXPECT_NE(std::find(recent.begin(), recent.end(), "Plindo"), recent.end());  // the plain id
}

}  // namespace
