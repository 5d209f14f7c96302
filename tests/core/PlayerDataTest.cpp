/*
 * Exercises the player data kept in PlayerPrefs through two static front ends, GameStatic for
 * unlocks, favourites and advert counts, and PlayerStatsStore for scores, counters and the chosen
 * gun. The tests write through one of them and read back either through it or from the raw
 * preference key, which pins the key names and text formats as well. HasPendingWrites separates
 * the setters that save at once from the one that leaves its write waiting. Several expected
 * values, such as zero counters, rely on a test starting with empty preferences.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {
using game::GameStatic;
using game::PlayerStatsStore;

class PlayerDataTest : public testing_support::EngineTest {};

TEST_F(PlayerDataTest, RecentUnlocksKeepTheLastTwoOldestFirst) {
    std::vector<std::string> texts;
    for (const char* id : {"A", "B", "C"}) {
        GameStatic::setLastSongsUnlock(id);
        texts.push_back(engine::PlayerPrefs::GetString("last_songs_unlock"));
    }
    // The list is stored as text joined by commas, oldest first. With a limit of two, adding "C"
    // to "A,B" pushes out "A" and leaves "B,C".
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "A,B", "B,C"}));
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(PlayerDataTest, ARecentListLongerThanTheLimitDropsOneEntryOnly) {
    GameStatic::setListLastSongsUnlock("A,B,C,D");
    GameStatic::setLastSongsUnlock("E");
    // An addition removes at most one entry from the front and does not cut the list down to the
    // limit: four entries plus "E" minus "A" is still four.
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_songs_unlock"), "B,C,D,E");
    EXPECT_TRUE(GameStatic::getListLastSongsUnlock().size() == 4u);
    GameStatic::setListLastSongsUnlock("");
    // Empty text has to read back as no entries, not as one entry with an empty id.
    EXPECT_TRUE(GameStatic::getListLastSongsUnlock().empty());
}

TEST_F(PlayerDataTest, UnlockSongCountsEveryUnlockAgain) {
    GameStatic::UnlockSong("A");
    GameStatic::UnlockSong("A");
    EXPECT_TRUE(GameStatic::isSongUnlock("A"));
    // Unlocking does not look for an earlier unlock of the same song, so the total counts calls
    // and the recent list holds the id twice.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_songs_unlock"), "A,A");
}

TEST_F(PlayerDataTest, WritesAreSavedAtOnce) {
    GameStatic::setSongStatus("A", 1);
    GameStatic::setNumberAdsOfSong("A", 2);
    GameStatic::setFavoriteSong("A", 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingWrites());
    EXPECT_EQ(GameStatic::getNumberAdsOfSong("A"), 2);
    EXPECT_TRUE(GameStatic::isFavoriteSong("A"));
}

TEST_F(PlayerDataTest, NoAdvertPriceUnlocksEverySong) {
    EXPECT_FALSE(GameStatic::isSongUnlock("A"));
    game::GameConfig::adsToUnlockSong = 0;
    EXPECT_TRUE(GameStatic::isSongUnlock("A"));
}

TEST_F(PlayerDataTest, ModeKeysNeverCollide) {
    // The first two modes share the marker "2jondal" and differ only in the side of the song id it
    // stands on, so the order of the parts is what keeps their keys apart.
    EXPECT_EQ(GameStatic::MakeKeyForPebblonMode("X"), "-2jondalX");
    EXPECT_EQ(GameStatic::MakeKeyForTwoJondalMode("X"), "X-2jondal");
    EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("X"), "shotting-X");
    EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("song", "bf"), "ctest-bf-song");
}

TEST_F(PlayerDataTest, FirstLockedSongAndLookupGoThroughThePlayState) {
    auto* level = testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 0}, {"b", 0}, {"c", 0}}));
    EXPECT_EQ(GameStatic::getFirstSongLock(), 0);  // the first song is locked
    GameStatic::setSongStatus("a", 1);
    GameStatic::setSongStatus("b", 1);
    EXPECT_EQ(GameStatic::getFirstSongLock(), 1);
    GameStatic::setSongStatus("c", 1);
    // With every song unlocked the answer is 0 again, the same index as when the first song is
    // locked, so 0 alone does not tell the two cases apart.
    EXPECT_EQ(GameStatic::getFirstSongLock(), 0);
    EXPECT_EQ(GameStatic::getSongByID("b"), level->listSong[1]);
    EXPECT_EQ(GameStatic::getSongByID("z"), nullptr);
}

TEST_F(PlayerDataTest, InstanceIsTheLastCreatedComponent) {
    auto* first = engine::GameObject::Create("A")->AddComponent<GameStatic>();
    // Here a newer component takes over ins, unlike SingletonComponent, which keeps the first
    // copy.
    EXPECT_EQ(GameStatic::ins.get(), first);
    auto* second = engine::GameObject::Create("B")->AddComponent<GameStatic>();
    EXPECT_EQ(GameStatic::ins.get(), second);
}

TEST_F(PlayerDataTest, HighScoreIsStoredOnlyWhenStrictlyHigher) {
    // A score that was never stored counts as 0, so 0 is not strictly higher and no key is
    // created.
    EXPECT_FALSE(PlayerStatsStore::TrySetHighScore("k", 0));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("high_score_k"));
    EXPECT_TRUE(PlayerStatsStore::TrySetHighScore("k", 100));
    EXPECT_TRUE(PlayerStatsStore::TrySetHighScore("k", 120));
    EXPECT_FALSE(PlayerStatsStore::TrySetHighScore("k", 120));
    EXPECT_FALSE(PlayerStatsStore::TrySetHighScore("k", 110));
    EXPECT_EQ(PlayerStatsStore::GetHighScore("k"), 120);
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingWrites());
}

TEST_F(PlayerDataTest, FreshInstallCountersAndGun) {
    EXPECT_EQ(PlayerStatsStore::GetSessionCount(), 0);
    EXPECT_EQ(PlayerStatsStore::GetSongsPlayed(), 0);
    EXPECT_EQ(PlayerStatsStore::PlayerExp(), 0);
    EXPECT_EQ(PlayerStatsStore::CurrentGunId(), "gun-1");
    EXPECT_EQ(PlayerStatsStore::selectedGunId(), "gun-1");
    EXPECT_FALSE(PlayerStatsStore::IsCharacterUnlocked("bf"));
    PlayerStatsStore::IncrementSessionCount();
    PlayerStatsStore::IncrementSongsPlayed();
    PlayerStatsStore::IncrementSongsPlayed();
    PlayerStatsStore::SetCharacterUnlocked("bf", 1);
    EXPECT_EQ(PlayerStatsStore::GetSessionCount(), 1);
    EXPECT_EQ(PlayerStatsStore::GetSongsPlayed(), 2);
    EXPECT_TRUE(PlayerStatsStore::IsCharacterUnlocked("bf"));
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingWrites());
}

TEST_F(PlayerDataTest, RunFlagsStartAfreshAfterARestartAndTheGunIsReadFromStore) {
    // Both flags are set to the opposite of their starting value, so that the restart has
    // something to undo.
    PlayerStatsStore::freeRevivalOffered = true;
    PlayerStatsStore::firstHomeVisitPending = false;
    PlayerStatsStore::SetCurrentGunId("gun-3");
    EXPECT_TRUE(engine::PlayerPrefs::HasPendingWrites());  // the gun is not saved at once
    Restart();
    EXPECT_FALSE(PlayerStatsStore::freeRevivalOffered);
    EXPECT_TRUE(PlayerStatsStore::firstHomeVisitPending);
    // The write was still pending before the restart, yet the gun has to come back from the store
    // while the run flags do not.
    EXPECT_EQ(PlayerStatsStore::selectedGunId(), "gun-3");
}

}  // namespace
