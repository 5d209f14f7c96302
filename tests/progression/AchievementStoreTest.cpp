/*
 * Checks how the achievement store lays its state out in PlayerPrefs and what it reads back. The
 * tests work on the store from the fixture while reading and writing the raw keys themselves, so a
 * renamed key or a changed list format fails here even if the store still agrees with itself. The
 * week list is covered by a table: a row seeds the stored text, runs one operation and compares
 * the text left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "progression/AchievementStore.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/EngineTest.h"

namespace {
using game::AchievementStore;
using Ids = std::vector<std::string>;

class AchievementStoreTest : public testing_support::EngineTest {
protected:
    AchievementStore store;
};

TEST_F(AchievementStoreTest, FreshInstallReadsNothingCollectedAndZeroCounts) {
    EXPECT_FALSE(store.IsCollected("first_song"));
    EXPECT_EQ(store.GetCounter("first_song"), 0);
    EXPECT_TRUE(store.GetNoMissedSongsInWeek("first_song", 0).empty());
}

TEST_F(AchievementStoreTest, KeysAndAnalytics) {
    store.MarkCollected("first_song");
    store.IncreaseCounter("three_songs");
    store.IncreaseCounter("three_songs");
    store.SaveNoMissedStoryModeSong("week", 2, "a");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AchievementStorage_Collected_first_song", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AchievementCounterKey_three_songs", 0), 2);
    // The list's key holds the week number and no achievement id, unlike the two keys above.
    EXPECT_EQ(engine::PlayerPrefs::GetString("NoMissedSongsInWeekKey_2", ""), "a");
    EXPECT_EQ(testing_support::DesignEventCount("ICustomGameEvent:OnCollectedAchievement:first_song"), 1);
    EXPECT_TRUE(store.IsCollected("first_song"));
    // Only the value 1 reads as collected.
    engine::PlayerPrefs::SetInt("AchievementStorage_Collected_odd", 2);
    EXPECT_FALSE(store.IsCollected("odd"));
}

TEST_F(AchievementStoreTest, WeekListsAreSharedAndKeepOneCopyOfEachSong) {
    struct Row {
        const char* what;
        std::string stored;
        enum { Save, Remove } op;
        std::string songId;
        // Compared for Save rows only, so Remove rows leave it empty.
        Ids answer;  // what Save answers
        std::string after;
    };
    const std::vector<Row> rows = {
        {"first song", "", Row::Save, "a", {"a"}, "a"},
        {"appends", "a", Row::Save, "b", {"a", "b"}, "a,b"},
        {"already there", "a,b", Row::Save, "a", {"a", "b"}, "a,b"},
        {"stored duplicates and empty parts go", "a,,a,b", Row::Save, "c", {"a", "b", "c"}, "a,b,c"},
        {"empty id writes nothing", "a,,b", Row::Save, "", {"a", "b"}, "a,,b"},
        {"removes every copy", "a,b,a", Row::Remove, "a", {}, "b"},
        {"removing a missing id rewrites the list", "a,b", Row::Remove, "z", {}, "a,b"},
        {"removing an empty id does nothing", "a,,b", Row::Remove, "", {}, "a,,b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Seeding the same key for every row keeps the rows independent of their order.
        engine::PlayerPrefs::SetString("NoMissedSongsInWeekKey_1", row.stored);
        if (row.op == Row::Save)
            EXPECT_EQ(store.SaveNoMissedStoryModeSong("one", 1, row.songId), row.answer);
        else
            store.RemoveMissedStoryModeSong("one", 1, row.songId);
        // The answer and the stored text can differ: saving an empty id on "a,,b" answers a and b
        // but leaves "a,,b" as it was.
        EXPECT_EQ(engine::PlayerPrefs::GetString("NoMissedSongsInWeekKey_1", ""), row.after);
        // The list belongs to the week, not to the achievement.
        EXPECT_EQ(store.GetNoMissedSongsInWeek("two", 1), store.GetNoMissedSongsInWeek("one", 1));
    }
}

}  // namespace
