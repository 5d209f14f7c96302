// The song rows of the shooting and character-test lists: each reads its lock, watched adverts
// and best score under its own key, so a song open in free play is still locked there, the
// character-test row reads the key the character-test match stores under and never shows the
// favourite toggle; both start their own mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/PlayerStatsStore.h"
#include "core/Song.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "menus/TabHeader.h"
#include "modes/chartest/CharacterTestSongUI.h"
#include "modes/shooting/ShottingGameSongUI.h"
#include "presentation/widgets/HighScore.h"
#include "tests/support/EngineTest.h"

namespace {

using game::GameStatic;
using game::SongUI;

class ModeSongRowTest : public testing_support::EngineTest {
protected:
    template <class Row>
    Row* MakeRow() {
        engine::GameObject* go = engine::GameObject::Create("Row");
        auto* row = go->AddComponent<Row>();
        row->iconLock = engine::GameObject::Create("Lock", go->transform());
        row->unlockButton = engine::GameObject::Create("WatchAds", go->transform());
        engine::GameObject* group = engine::GameObject::Create("UnlockGroup", go->transform());
        row->unlockGroup = group;
        engine::GameObject* best = engine::GameObject::Create("Highscore", group->transform());
        best->AddComponent<game::HighScore>();
        best->AddComponent<engine::Text>();
        row->numAdsRemainText = engine::GameObject::Create("Ads", go->transform())->AddComponent<engine::Text>();
        row->favoriteStar = engine::GameObject::Create("Favourite", go->transform())->AddComponent<game::TabHeader>();
        return row;
    }
    static std::shared_ptr<game::Song> Song(const std::string& id) {
        return std::make_shared<game::Song>(id, id, id, "singer", false, false, true, true);
    }
    static engine::Text* Best(SongUI& row) {
        return row.transform()->Find(SongUI::kHighScorePath)->gameObject()->GetComponent<engine::Text>();
    }
};

TEST_F(ModeSongRowTest, EachRowReadsItsOwnKey) {
    game::GameConfig::adsToUnlockSong = 3;
    GameStatic::setSongStatus("song-a", 1);  // open in free play
    GameStatic::setNumberAdsOfSong("shotting-song-a", 1);
    GameStatic::setNumberAdsOfSong("ctest-bf-song-a", 2);
    engine::PlayerPrefs::SetInt("high_score_shotting-song-a", 1200);
    engine::PlayerPrefs::SetInt("high_score_ctest-bf-song-a", 3400);

    auto* shooting = MakeRow<game::ShottingGameSongUI>();
    shooting->SetInfo("1", Song("song-a"), 0, 0, false, true, 0);
    EXPECT_EQ(shooting->SongKey(), "shotting-song-a");
    EXPECT_TRUE(shooting->iconLock->activeSelf()) << "free play's unlock does not open it";
    EXPECT_EQ(shooting->numAdsRemainText->text, "x2");
    EXPECT_EQ(Best(*shooting)->text, "Highscore: 1,200");
    EXPECT_EQ(shooting->StartMode(), game::GameMode::FreePlayShottingGame);
    EXPECT_EQ(shooting->PlayEventName(), "ShootingGameFreePlay:PlaySong:song-a");
    EXPECT_EQ(shooting->WatchAdsEventName(), "ShottingGameFreePlay:WatchAds:song-a");

    auto* test = MakeRow<game::CharacterTestSongUI>();
    game::CharacterData bf;
    bf.characterID = "bf";
    test->SetCurrentCharacter(bf);
    test->SetInfo("1", Song("song-a"), 0, 0, true, true, 0);
    EXPECT_EQ(test->SongKey(), "ctest-bf-song-a");
    EXPECT_TRUE(test->iconLock->activeSelf());
    EXPECT_EQ(test->numAdsRemainText->text, "x1");
    EXPECT_EQ(Best(*test)->text, "Highscore: 3,400");
    EXPECT_FALSE(test->favoriteStar->gameObject()->activeSelf());
    EXPECT_EQ(test->StartMode(), game::GameMode::CharacterTest);
    EXPECT_EQ(test->WatchAdsEventName(), "CharacterTest:WatchAds:bf:song-a");

    // With no price every offline song is open in both lists, and the favourite stays hidden.
    game::GameConfig::adsToUnlockSong = 0;
    shooting->SetInfo("1", Song("song-a"), 0, 0, false, false, 0);
    test->SetInfo("1", Song("song-a"), 0, 0, true, false, 0);
    EXPECT_FALSE(shooting->iconLock->activeSelf());
    EXPECT_FALSE(test->iconLock->activeSelf());
    EXPECT_FALSE(test->favoriteStar->gameObject()->activeSelf());
}

}  // namespace
