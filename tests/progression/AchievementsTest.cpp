/*
 * Takes achievements from JSON text through parsing, matching and collecting. Parse builds a
 * collection, an activity made by Won or Lost goes into Match, and the outcome is read from the
 * returned list, the stored counters, the design events and the log. Filters change state while
 * they are being asked, so several tests send activities in a fixed order and check the counters
 * between them. The built-in mode unlocks take part in matching next to the parsed achievements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StoreProvider.h"
#include "engine/render/Sprite.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/filters/FilterFailure.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace game;
using testing_support::Lost;
using testing_support::Record;
using testing_support::Won;

// Reduces a list to its ids in order, so one comparison checks both membership and order.
std::vector<std::string> IdsOf(const AchievementCollection::List& list) {
    std::vector<std::string> ids;
    for (const auto& a : list) ids.push_back(a->Id());
    return ids;
}

class AchievementsTest : public testing_support::EngineTest {
protected:
    // The base set-up runs first, then the song catalogue is built. The returned pointer is kept
    // so that a test can change song data, and the fixture never deletes it.
    void SetUp() override {
        EngineTest::SetUp();
        level = testing_support::MakeAchievementCatalogue();
    }
    // Wraps the given text in the root object and its array, so a test writes only the array's
    // elements, separated by commas.
    std::shared_ptr<AchievementCollection> Collection(const std::string& achievements) {
        return AchievementCollection::Parse(R"({"achievements":[)" + achievements + "]}", "test");
    }
    // Reads the shared store by achievement id, which is the key the persistent counting filters
    // write under.
    static int Counter(const std::string& id) { return StoreProvider::instance.AchievementStore().GetCounter(id); }
    LevelController* level = nullptr;
};

// The order matters: it is compared element by element with the full list and with the result of
// Match.
const std::vector<std::string> kBuiltIns = {"TwoJondalModeAchievement", "ShottingModeAchievement",
                                            "PebblonModeAchievement", "ChallengeAchievement",
                                            "NodeUpModeAchievement"};

TEST_F(AchievementsTest, BuiltInsComeFirstAndAreNeverListed) {
    auto collection = Collection(R"({"kind":"GeneralAchievement","id":"mine"})");
    auto all = collection->AllAchievements();
    std::vector<std::string> expected = kBuiltIns;
    expected.push_back("mine");
    EXPECT_EQ(IdsOf(all), expected);
    for (size_t i = 0; i < kBuiltIns.size(); ++i) {
        SCOPED_TRACE(kBuiltIns[i]);
        EXPECT_FALSE(all[i]->Show());
        EXPECT_FALSE(all[i]->UseAvatarAchievementFilter());
        // The comparison is between pointers, so code must not hold on to a built-in and expect a
        // later read to return the same object.
        EXPECT_NE(all[i], collection->AllAchievements()[i]) << "a new object on every read";
    }
    // Index 4 is the last built-in and index 5 the first parsed achievement, which is listed
    // without asking for it.
    EXPECT_EQ(all[4]->Title(), "Note Up mode is unlocked");
    EXPECT_TRUE(all[5]->Show());
}

// Which kind takes which activity, with filters that every record passes.
TEST_F(AchievementsTest, KindsTakeTheirOwnActivities) {
    struct Row {
        const char* kind;
        std::shared_ptr<GameActivity> activity;
        bool collected;
    };
    // A won tutorial counts for neither the general nor the hidden kind, although any other won
    // record here does.
    auto tutorial = Record(Song::TutorialId);
    const std::vector<Row> rows = {
        {"GeneralAchievement", Won(Record()), true},
        {"GeneralAchievement", Won(tutorial), false},
        {"GeneralAchievement", std::make_shared<AnimationActionEvent>(std::make_shared<ActionEvent>("jump")), true},
        {"GeneralAchievement", Lost(Record()), false},
        {"HiddenAchievement", Won(Record()), true},
        {"HiddenAchievement", Won(tutorial), false},
        {"HiddenAchievement", std::make_shared<AnimationActionEvent>(std::make_shared<ActionEvent>("jump")), false},
        {"HiddenAchievement", Lost(Record()), false},
        {"LostGameAchievement", Lost(Record()), true},
        {"LostGameAchievement", Won(Record()), false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " row " + std::to_string(n));
        // Every row gets its own id, k0 to k9, because the collected mark and the design event are
        // kept per id. With a shared id a later row would find the achievement already collected
        // by an earlier one.
        std::string id = "k" + std::to_string(n++);
        auto collection = Collection(std::string(R"({"kind":")") + row.kind + R"(","id":")" + id + R"("})");
        // Stops the test before the next line would index an empty list.
        ASSERT_EQ(collection->allAchievements.size(), 1u);
        auto& achievement = *collection->allAchievements[0];
        EXPECT_EQ(achievement.Match(row.activity.get()), row.collected);
        EXPECT_EQ(achievement.Collected(), row.collected);
        // The exact count catches an event sent twice as well as a missing one, and rejected rows
        // must send none.
        EXPECT_EQ(testing_support::DesignEventCount("ICustomGameEvent:OnCollectedAchievement:" + id), row.collected ? 1 : 0);
    }
    EXPECT_FALSE(Collection(R"({"kind":"GeneralAchievement","id":"x"})")->allAchievements[0]->Match(nullptr));
}

TEST_F(AchievementsTest, HiddenOnesAreListedOnlyOnceCollected) {
    auto collection = Collection(R"({"kind":"HiddenAchievement","id":"secret",
        "filters":[{"kind":"SongFilter","targetSpecificSong":true,"songId":"c"}]})");
    auto& hidden = *collection->allAchievements[0];
    EXPECT_FALSE(hidden.Show());
    // Song a fails the filter, so the achievement stays out of the list. Song c passes, and Show
    // turns true from the collected mark alone.
    collection->Match(Won(Record("a")).get());
    EXPECT_FALSE(hidden.Show());
    EXPECT_EQ(IdsOf(collection->Match(Won(Record("c")).get())), std::vector<std::string>{"secret"});
    EXPECT_TRUE(hidden.Show());
}

TEST_F(AchievementsTest, EveryFilterIsAskedSoEveryCounterCounts) {
    // The song filter fails for song b, yet both counting filters after it count.
    auto collection = Collection(R"({"kind":"GeneralAchievement","id":"both","filters":[
        {"kind":"SongFilter","targetSpecificSong":true,"songId":"a"},
        {"kind":"VolatineCountableFilter","count":5,"targets":[{"kind":"MissFilter","totalMiss":9}]},
        {"kind":"NoneVolatineCountableFilter","count":5,"targets":[{"kind":"MissFilter","totalMiss":9}]},
        {"kind":"NoneVolatineCountableFilter","count":5,"targets":[{"kind":"ScoreFilter","score":0,"compareModes":"MORE_THAN"}]}]})");
    auto& achievement = *collection->allAchievements[0];
    // Score 10 is more than 0, so this record passes the targets of both persistent filters and of
    // the volatile one.
    auto record = Record("b");
    record->Score = 10;
    EXPECT_FALSE(achievement.Match(Won(record).get()));
    // The two persistent filters share the achievement's counter: two for one activity.
    EXPECT_EQ(Counter("both"), 2);
    record->Score = 0;  // passes only the first persistent filter's targets
    EXPECT_FALSE(achievement.Match(Won(record).get()));
    // The score filter wants more than 0 and now gets 0, so only the first persistent filter adds
    // one: 2 becomes 3.
    EXPECT_EQ(Counter("both"), 3);
    // 2 volatile + 3 + 3 stored, against 5 + 5 + 5.
    EXPECT_EQ(achievement.Progress(), AchievementProgress(8, 15));
}

TEST_F(AchievementsTest, PersistentCountReachesItsTargetOnceThenStops) {
    auto collection = Collection(R"({"kind":"GeneralAchievement","id":"three","filters":[
        {"kind":"NoneVolatineCountableFilter","count":3,"compareModes":"EQUALS","targets":[{"kind":"MissFilter","totalMiss":1}]}]})");
    std::vector<size_t> collected;
    // The count runs 1, 2, 3 and equals the target on the third win, so that call returns one
    // achievement. The fourth returns none.
    for (int i = 0; i < 4; ++i) collected.push_back(collection->Match(Won(Record()).get()).size());
    EXPECT_EQ(collected, (std::vector<size_t>{0, 0, 1, 0}));
    // Once collected it is no longer tested: the count stays at 3.
    EXPECT_EQ(Counter("three"), 3);
    EXPECT_EQ(testing_support::DesignEventCount("ICustomGameEvent:OnCollectedAchievement:three"), 1);
}

TEST_F(AchievementsTest, EqualsTargetMissedOnceIsNeverMetAgain) {
    auto collection = Collection(R"({"kind":"GeneralAchievement","id":"five","filters":[
        {"kind":"NoneVolatineCountableFilter","count":2,"compareModes":"EQUALS","targets":[{"kind":"MissFilter","totalMiss":9}]},
        {"kind":"SongFilter","targetSpecificSong":true,"songId":"d"}]})");
    collection->Match(Won(Record("a")).get());
    collection->Match(Won(Record("a")).get());  // count 2, but the song filter fails
    // Song d passes the song filter, but asking the counting filter first raises the count from 2
    // to 3, and 3 no longer equals 2. The count is raised before it is compared, so an EQUALS
    // target can be passed while another filter is failing.
    EXPECT_TRUE(collection->Match(Won(Record("d")).get()).empty());
    EXPECT_EQ(Counter("five"), 3);
}

// A failing filter skips its achievement for the activity; the others are still tested, and
// nothing throws out of the frame.
TEST_F(AchievementsTest, FailingFilterSkipsOnlyItsAchievement) {
    auto collection = Collection(R"(
        {"kind":"GeneralAchievement","id":"counts_then_fails","filters":[
          {"kind":"NoneVolatineCountableFilter","count":9,"targets":[{"kind":"MissFilter","totalMiss":9}]},
          {"kind":"SongFilter","targetSpecificSong":true,"songId":"missing"},
          {"kind":"NoneVolatineCountableFilter","count":9,"targets":[{"kind":"MissFilter","totalMiss":9}]}]},
        {"kind":"GeneralAchievement","id":"fine"})");
    auto activity = Won(Record());
    // The failing achievement comes first in the data, so finding the second one in the result
    // shows that the loop went on after the failure.
    EXPECT_EQ(IdsOf(collection->Match(activity.get())), std::vector<std::string>{"fine"});
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Song filter SongFilter has no song with id missing"));
    // The counter before the failure counted once; the one after it was not asked.
    EXPECT_EQ(Counter("counts_then_fails"), 1);
}

TEST_F(AchievementsTest, TextsIconsAndProgress) {
    auto collection = Collection(R"({"kind":"GeneralAchievement","id":"sing","usedSongOrWeekSprite":true,
        "title":"Sing ~songName~","content":"With ~singer~ in week ~week~","filters":[
          {"kind":"MissFilter","totalMiss":1},
          {"kind":"NoneVolatineCountableFilter","count":3,"targets":[
            {"kind":"SongFilter","targetSpecificSong":true,"songId":"b"}]}]},
        {"kind":"GeneralAchievement","id":"plain","filters":[{"kind":"MissFilter","totalMiss":1}]})");
    auto icon = std::make_shared<engine::Sprite>();
    // Entry 1 of the song list is song b, the one the filter below targets, so the icon must be
    // found through that song.
    level->listSong[1]->opCharacterIcon = icon;
    auto& sing = *collection->allAchievements[0];
    // The placeholders are filled from a song filter nested in the targets of the counting filter.
    // The lookup therefore has to go below the top level, where the first filter is only a miss
    // filter.
    EXPECT_EQ(sing.Title(), "Sing Song b");
    EXPECT_EQ(sing.Content(), "With Singer b in week 0");
    ASSERT_TRUE(sing.UseAvatarAchievementFilter());
    EXPECT_EQ(sing.SecondaryIcon(), icon);
    // Only the counting filter adds to the progress, 0 of 3. The miss filter adds nothing, which
    // is why an achievement with that filter alone reports zero progress below.
    EXPECT_EQ(sing.Progress(), AchievementProgress(0, 3));
    auto& plain = *collection->allAchievements[1];
    EXPECT_EQ(plain.Progress(), AchievementProgress::Zero());
    EXPECT_FALSE(plain.UseAvatarAchievementFilter());
    // Asking for an icon without a filter that can give one returns null and logs an error, so
    // callers have to handle null.
    EXPECT_EQ(plain.SecondaryIcon(), nullptr);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Achievement plain doesn't have any avatar achievement filter"));
}

TEST_F(AchievementsTest, BrokenDataIsLoggedAndLeftOut) {
    struct Row {
        const char* text;
        size_t kept;
        const char* logged;
    };
    const std::vector<Row> rows = {
        {"{not json", 0, "is not an achievement collection"},
        {"[1,2]", 0, "is not an achievement collection"},
        {R"({"achievements":[{"kind":"Trophy","id":"x"},{"kind":"GeneralAchievement","id":"ok"}]})", 1,
         "unknown achievement kind \"Trophy\""},
        {R"({"achievements":[{"kind":"GeneralAchievement"}]})", 0, "without an id"},
        {R"({"achievements":[{"kind":"GeneralAchievement","id":"f","filters":[{"kind":"Nope"},{"kind":"MissFilter"}]}]})",
         1, "Unknown achievement filter kind \"Nope\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Clearing the log per row keeps a message from an earlier row from satisfying this one.
        logs->Clear();
        auto collection = AchievementCollection::Parse(row.text, "test");
        // Parse returns a collection even for text that is not JSON. It is then empty, so a caller
        // has to look at the log to learn that the data was bad.
        ASSERT_TRUE(collection);
        EXPECT_EQ(collection->allAchievements.size(), row.kept);
        EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, row.logged));
    }
    auto kept = AchievementCollection::Parse(rows[4].text, "test");
    // The unknown filter is dropped while its achievement and the miss filter beside it stay, so
    // the achievement is tested with fewer filters than the data lists.
    EXPECT_EQ(kept->allAchievements[0]->filters.size(), 1u);
}

TEST_F(AchievementsTest, ClearingTheUnlockWeekCollectsTheModeUnlocks) {
    // A default-made collection has no parsed achievements, so whatever Match returns here is a
    // built-in.
    AchievementCollection collection;
    // Makes a won story mode record in week 0. Only the clear flag and the song differ between the
    // calls.
    auto finish = [](const std::string& song, bool clear) {
        auto r = Record(song, 0);
        r->SetGameMode(GameMode::StoryMode);
        r->IsClearWeek = clear;
        return Won(r);
    };
    // Winning songs of the unlock week is not enough: the unlocks wait for the record that carries
    // the clear flag, and then all five are collected by one activity.
    EXPECT_TRUE(collection.Match(finish("a", false).get()).empty());
    EXPECT_TRUE(collection.Match(finish("b", false).get()).empty());
    // The unlock weeks default to the first story week.
    EXPECT_EQ(IdsOf(collection.Match(finish("c", true).get())), kBuiltIns);
    EXPECT_TRUE(StoreProvider::instance.AchievementStore().IsCollected("NodeUpModeAchievement"));
}

}  // namespace
