/*
 * Builds achievement filters, from JSON or by hand, and checks their answers against match
 * records. A filter is given a condition that wraps a record and says whether it matches; many
 * also produce descriptions, live and end texts or icons from the same fields. Filters that count
 * or collect songs keep progress in the achievement store, so the order of matches within such a
 * test matters. Song and week filters find their target in the catalogue that the fixture sets up
 * before each test. Failures come back as an ordinary answer plus an error line, and some also
 * reach a FilterFailure::Watch.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/StoreProvider.h"
#include "engine/Json.h"
#include "engine/render/Sprite.h"
#include "progression/filters/AccuracyFilter.h"
#include "progression/filters/ActionEventFilter.h"
#include "progression/filters/CountableFilters.h"
#include "progression/filters/FilterFailure.h"
#include "progression/filters/FilterReader.h"
#include "progression/filters/LimitLaneFilter.h"
#include "progression/filters/ModeFilters.h"
#include "progression/filters/PlayAtDayOfWeekFilter.h"
#include "progression/filters/RecordCountFilters.h"
#include "progression/filters/SongFilter.h"
#include "progression/filters/StoryModeWeekFilter.h"
#include "progression/filters/TopPercentFilters.h"
#include "progression/filters/WeekFilter.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace game;
using testing_support::Record;

// The answer is a pointer to the base type. Tests that need a kind's own fields cast it with
// dynamic_pointer_cast, which gives null for another kind, and so assert on the result before
// using it.
std::shared_ptr<BaseAchievementFilter> Parse(const std::string& json) {
    auto node = engine::JsonNode::Parse(json);
    EXPECT_TRUE(node) << json;
    return FilterReader().Read(*node);
}

class AchievementFiltersTest : public testing_support::EngineTest {
protected:
    // The catalogue goes in after the engine's own set-up. The tests rely on its shape: songs a,
    // b, c and d in that order, the first three in week 0 and d in week 1, which is also the last
    // week.
    void SetUp() override {
        EngineTest::SetUp();
        level = testing_support::MakeAchievementCatalogue();
    }
    // The condition lives on the stack for this one call, and the filter gets a plain pointer to
    // it. The filter is not const because a match can change stored progress: calling this twice
    // on a counting filter counts twice.
    static bool Matches(BaseAchievementFilter& filter, const std::shared_ptr<MatchRecorder>& record) {
        MatchCondition condition(record);
        return filter.Match(&condition);
    }
    LevelController* level = nullptr;
};

// Every kind read from data, matched against a record edited per row.
TEST_F(AchievementFiltersTest, EachKindMatchesTheRecordFieldItReads) {
    // edit changes a fresh record just before the match, so a row states only the field that
    // matters to its filter.
    struct Row {
        const char* json;
        std::function<void(MatchRecorder&)> edit;
        bool expected;
    };
    // Without compareModes the comparison is a strict less-than: with totalMiss 3, two misses
    // match and three do not. The mode may be given by name or by number; 2 behaves as MORE_THAN,
    // since 5 goods match against 4. A top-percent filter also looks at the game mode: a
    // TopPercent of 1 does not match a limit of 10 once the mode is TwoJondal. For lanes the
    // distinct ones count, so presses on 0, 3 and 0 make two.
    const std::vector<Row> rows = {
        {R"({"kind":"MissFilter","totalMiss":3})", [](MatchRecorder& r) { r.MissCount = 2; }, true},
        {R"({"kind":"MissFilter","totalMiss":3})", [](MatchRecorder& r) { r.MissCount = 3; }, false},
        {R"({"kind":"MissFilter","totalMiss":3,"compareModes":"EQUALS"})", [](MatchRecorder& r) { r.MissCount = 3; }, true},
        {R"({"kind":"GoodFilter","good":4,"compareModes":"MORE_THAN"})", [](MatchRecorder& r) { r.GoodCount = 4; }, false},
        {R"({"kind":"GoodFilter","good":4,"compareModes":2})", [](MatchRecorder& r) { r.GoodCount = 5; }, true},
        {R"({"kind":"PerfectFilter","perfect":10,"compareModes":"MORE_THAN"})", [](MatchRecorder& r) { r.PerfectCount = 11; }, true},
        {R"({"kind":"CoolFilter","cool":1})", [](MatchRecorder& r) { r.CoolCount = 1; }, false},
        {R"({"kind":"ScoreFilter","score":1000,"compareModes":"MORE_THAN"})", [](MatchRecorder& r) { r.Score = 1001; }, true},
        {R"({"kind":"AccuracyFilter","accuracy":95.5,"compareModes":"EQUALS"})", [](MatchRecorder& r) { r.Accuracy = 95.5f; }, true},
        {R"({"kind":"AccuracyFilter","accuracy":90,"compareModes":"MORE_THAN"})", [](MatchRecorder& r) { r.Accuracy = 89.9f; }, false},
        {R"({"kind":"TopPercentFilter","rating":10})", [](MatchRecorder& r) { r.TopPercent = 9; }, true},
        {R"({"kind":"TopPercentFilter","rating":10})", [](MatchRecorder& r) { r.TopPercent = 10; }, false},
        {R"({"kind":"TopPercentFilter","rating":10})",
         [](MatchRecorder& r) { r.TopPercent = 1; r.SetGameMode(GameMode::TwoJondal); }, false},
        {R"({"kind":"MaxTopPercentFilter"})", [](MatchRecorder& r) { r.TopPercent = 1; }, true},
        {R"({"kind":"MaxTopPercentFilter"})", [](MatchRecorder& r) { r.TopPercent = 2; }, false},
        {R"({"kind":"SongFilter","targetSpecificSong":true,"songId":"b"})", [](MatchRecorder& r) { r.SongId = "b"; }, true},
        {R"({"kind":"SongFilter","songIndex":3})", [](MatchRecorder& r) { r.SongId = "d"; }, true},
        {R"({"kind":"SongFilter","songIndex":9})", [](MatchRecorder& r) { r.SongId = "d"; }, true},  // the last song
        {R"({"kind":"WeekFilter","week":1})", [](MatchRecorder& r) { r.Week = 1; }, true},
        {R"({"kind":"WeekFilter","week":7})", [](MatchRecorder& r) { r.Week = 1; }, true},  // capped at the last week
        {R"({"kind":"WeekFilter","weekId":"w1","useWeekId":true,"week":0})", [](MatchRecorder& r) { r.WeekId = "w1"; }, true},
        {R"({"kind":"GameModeFilter","gameMode":1})", [](MatchRecorder& r) { r.SetGameMode(GameMode::StoryMode); }, true},
        {R"({"kind":"GameModeFilter","gameMode":1,"playedInMode":false})",
         [](MatchRecorder& r) { r.SetGameMode(GameMode::StoryMode); }, false},
        {R"({"kind":"DifficultyModeFilter","difficultMode":2})", [](MatchRecorder& r) { r.DifficultMode = Difficulty::hard; }, true},
        {R"({"kind":"LimitLaneFilter","limitLane":2})", [](MatchRecorder& r) { r.OnPressedLane(0); r.OnPressedLane(3); r.OnPressedLane(0); }, true},
        {R"({"kind":"LimitLaneFilter","limitLane":2})", [](MatchRecorder& r) { r.OnPressedLane(1); }, false},
        {R"({"kind":"ActionEventFilter","eventId":"jump"})", [](MatchRecorder&) {}, false},  // reads action events only
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        auto filter = Parse(row.json);
        ASSERT_TRUE(filter);
        // A new record for each row keeps one row's edit from leaking into the next.
        auto record = Record();
        row.edit(*record);
        EXPECT_EQ(Matches(*filter, record), row.expected);
    }
}

TEST_F(AchievementFiltersTest, ConditionsOfAnotherTypeNeverMatch) {
    auto record = Record();
    PlayingSongCondition playing(record);
    ActionEventCondition action(std::make_shared<ActionEvent>("jump"));
    MissFilter miss;
    // A limit of 5 accepts this record when it comes in a MatchCondition, so the three false
    // answers below are due to the condition: another type around the same record, none at all, or
    // an action event.
    miss.totalMiss = 5;
    EXPECT_FALSE(miss.Match(&playing));
    EXPECT_FALSE(miss.Match(nullptr));
    EXPECT_FALSE(miss.Match(&action));
    ActionEventFilter hit;
    hit.eventId = "jump";
    EXPECT_TRUE(hit.Match(&action));
    hit.eventId = "duck";
    EXPECT_FALSE(hit.Match(&action));
}

TEST_F(AchievementFiltersTest, DescriptionsAndLiveAndEndTexts) {
    auto miss = std::dynamic_pointer_cast<MissFilter>(Parse(R"({"kind":"MissFilter","totalMiss":3})"));
    ASSERT_TRUE(miss);
    EXPECT_EQ(miss->Description(), "Miss <color=#FF0000><</color> 3");
    auto record = Record();
    record->MissCount = 2;
    // Two misses are still under 3, so the line is green; the third makes 3 < 3 false, which
    // breaks the filter and turns the line red. The texts are compared whole, colour tags
    // included.
    EXPECT_FALSE(miss->IsBroke(*record));
    EXPECT_EQ(miss->LiveUpdate(*record), "<color=#00FF00>Miss < 3: 2</color>");
    record->MissCount = 3;
    EXPECT_TRUE(miss->IsBroke(*record));
    EXPECT_EQ(miss->EndUpdate(MatchCondition(record)), "<color=#FF0000>Miss < 3: 3</color>");

    struct Row {
        const char* json;
        std::string description;
    };
    // The description follows the authored fields, and some values change its wording: a miss
    // limit of 0 reads "No miss" instead of "Miss < 0", and a week filter with useWeekId names the
    // id instead of an ordinal. The story filter builds its sentence on the text of the week
    // filter inside it.
    const std::vector<Row> rows = {
        {R"({"kind":"MissFilter","totalMiss":0})", "No miss"},
        {R"({"kind":"GoodFilter","good":4,"compareModes":"MORE_THAN"})", "Good <color=#FF0000>></color> 4"},
        {R"({"kind":"ScoreFilter","score":500,"compareModes":"EQUALS"})", "Score <color=#FF0000>=</color> 500"},
        {R"({"kind":"AccuracyFilter","accuracy":95.5,"compareModes":"MORE_THAN"})", "Accuracy <color=#FF0000>></color> 95.5%"},
        {R"({"kind":"TopPercentFilter","rating":10})", "Get into 10% of top players"},
        {R"({"kind":"MaxTopPercentFilter"})", "Get into 1% of top players"},
        {R"({"kind":"SongFilter","targetSpecificSong":true,"songId":"c"})", "Play Song c song"},
        {R"({"kind":"WeekFilter","week":2})", "Play at 2nd week"},  // the authored week, not the capped one
        {R"({"kind":"WeekFilter","week":1})", "Play at 1st week"},
        {R"({"kind":"WeekFilter","weekId":"w1","useWeekId":true})", "Play at w1 week"},
        {R"({"kind":"StoryModeWeekFilter","weekFilter":{"kind":"WeekFilter","week":1}})",
         "Play at 1st week and unlock it in the Story Mode"},
        {R"({"kind":"GameModeFilter","gameMode":1})", "Finish song in <color=#00FF00></color> mode"},
        {R"({"kind":"DifficultyModeFilter","difficultMode":0})", "Play in easy mode"},
        {R"({"kind":"PlayAtDayOfWeekFilter","dayOfWeek":0,"fromHour":20,"toHour":23})", "Playing from 20 to 23 on Sunday"},
        {R"({"kind":"LimitLaneFilter","limitLane":2})", "Only press on 2 lanes"},
        {R"({"kind":"ActionEventFilter","eventId":"jump"})", "Hit jump"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        auto filter = Parse(row.json);
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->Description(), row.description);
    }
}

TEST_F(AchievementFiltersTest, CheckersBreakByCompareMode) {
    auto record = Record();
    record->GoodCount = 100;
    // IsBroke asks whether the target is lost, given the count so far. 100 goods are more than 1,
    // so the first holds; they have gone past an exact 99, which breaks the second; an exact 100
    // still holds.
    EXPECT_FALSE(GoodFilter::CreateFilter(1, CompareMode::MORE_THAN)->IsBroke(*record));
    EXPECT_TRUE(GoodFilter::CreateFilter(99, CompareMode::EQUALS)->IsBroke(*record));
    EXPECT_FALSE(GoodFilter::CreateFilter(100, CompareMode::EQUALS)->IsBroke(*record));
    AccuracyFilter accuracy;
    accuracy.accuracy = 90;
    accuracy.compareModes = CompareMode::MORE_THAN;
    record->Accuracy = 95.5f;
    EXPECT_FALSE(accuracy.IsBroke(*record));
    // The live text puts a percent sign after both numbers and the end text after neither, so the
    // two strings are not interchangeable.
    EXPECT_EQ(accuracy.LiveUpdate(*record), "<color=#00FF00>Accuracy > 90%: 95.5%</color>");
    EXPECT_EQ(accuracy.EndUpdate(MatchCondition(record)), "<color=#00FF00>Accuracy > 90: 95.5</color>");
    TopPercentFilter top;
    top.rating = 5;
    record->TopPercent = 1;
    // The same record gives two colours: a TopPercent of 1 is within 5, yet only the end text
    // turns green for it.
    EXPECT_EQ(top.LiveUpdate(*record), "<color=#FF0000>5% of top players</color>");
    EXPECT_EQ(top.EndUpdate(MatchCondition(record)), "<color=#00FF00>5% of top players</color>");
    // The temporary unique_ptr lives until the end of the full expression, so the pointer from
    // get() stays valid while Match runs.
    EXPECT_TRUE(MissFilter::UnlimitMissFilter()->Match(std::make_unique<MatchCondition>(record).get()));
}

TEST_F(AchievementFiltersTest, KeywordsAndIconsComeFromTheTargetSong) {
    auto icon = std::make_shared<engine::Sprite>();
    // Index 1 is song b, the one the filter below names by id. The filter must hand back this very
    // sprite, as the shared pointers are compared and not the pictures.
    level->listSong[1]->opCharacterIcon = icon;
    SongFilter song;
    song.targetSpecificSong = true;
    song.songId = "b";
    EXPECT_EQ(song.ReplaceKeywords("Sing ~songName~ with ~singer~ (week ~week~)"), "Sing Song b with Singer b (week 0)");
    EXPECT_EQ(song.Icon(), icon);
    EXPECT_TRUE(song.IsAvatarAchievementFilter());
    WeekFilter week;
    week.week = 1;
    // A week filter has no song of its own, so the singer comes from a song of its week: d is in
    // week 1.
    EXPECT_EQ(week.ReplaceKeywords("~singer~ of week ~week~"), "Singer d of week 1");
    GameModeFilter mode;
    EXPECT_FALSE(mode.IsAvatarAchievementFilter());
    EXPECT_EQ(mode.ReplaceKeywords("in ~mode~"), "in <color=#00FF00></color>");
}

// What would have been an exception is an error line and a safe answer; the watch sees it.
TEST_F(AchievementFiltersTest, FailuresAreLoggedAndAnsweredSafely) {
    // call folds all the answers of a case into one bool, so a single wrong one fails the row.
    // reported is kept apart from logged because an error line alone does not mean that a watch is
    // told.
    struct Row {
        const char* what;
        std::function<bool()> call;  // true when the answer is the safe one
        const char* logged;
        bool reported;  // seen by a FilterFailure watch
    };
    auto record = Record("a");
    MatchCondition condition(record);
    const std::vector<Row> rows = {
        {"counting filter without id",
         [&] {
             NoneVolatineCountableFilter counting;
             // The target is a filter that accepts the record, so the refusal can come only from
             // the missing id. The counter is read back as well, to show that a refused match
             // leaves no count behind.
             counting.targets.push_back(std::make_shared<MissFilter>(*MissFilter::UnlimitMissFilter()));
             return !counting.Match(&condition) && StoreProvider::instance.AchievementStore().GetCounter("") == 0;
         },
         "Achievement id is not assigned!", true},
        {"song filter with a missing song",
         [&] {
             SongFilter song;
             song.name = "lost";
             song.targetSpecificSong = true;
             song.songId = "zzz";
             // Match, Icon and Description each look up the song, and each must cope without it:
             // false, null and an empty text.
             return !song.Match(&condition) && song.Icon() == nullptr && song.Description().empty();
         },
         "Song filter lost has no song with id zzz", true},
        {"song filter with a negative index",
         [&] {
             SongFilter song;
             song.name = "neg";
             // A negative index is refused, unlike one past the end, which falls back to the last
             // song.
             song.songIndex = -1;
             return !song.Match(&condition);
         },
         "Song filter neg has a negative index -1", true},
        {"week description for week 0",
         [&] {
             WeekFilter week;
             // Ordinals start at 1st, so week 0 has no wording: the text is empty and the error is
             // logged, but the watch stays quiet.
             week.week = 0;
             return week.Description().empty();
         },
         "number 0 is invalid order", false},
        {"counting filter description",
         [&] { return VolatineCountableFilter().Description().empty(); }, "not implemented", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The log is cleared and a new watch set up before the call. Otherwise a line or failure
        // from an earlier row could satisfy this one.
        logs->Clear();
        FilterFailure::Watch watch;
        EXPECT_TRUE(row.call());
        EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, row.logged));
        EXPECT_EQ(watch.Failed(), row.reported);
    }
}

TEST_F(AchievementFiltersTest, SongFilterOverAnEmptyListMatchesNothing) {
    level->listSong.clear();
    SongFilter song;
    // Index 0 is normally valid and 5 normally falls back to the last song. With no songs there is
    // neither, so both must answer false without touching the list.
    song.songIndex = 0;
    EXPECT_FALSE(Matches(song, Record("a")));
    song.songIndex = 5;
    EXPECT_FALSE(Matches(song, Record("a")));
    EXPECT_EQ(song.Icon(), nullptr);
}

TEST_F(AchievementFiltersTest, SongIndexPastTheEndLogsAndUsesTheLastSong) {
    SongFilter song;
    song.name = "far";
    song.songIndex = 9;
    // Being past the end still gives a song, so a caller cannot tell from the answer that the
    // index was wrong; only the error line says so.
    ASSERT_TRUE(song.GetTargetSong());
    EXPECT_EQ(song.GetTargetSong()->id, "d");
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Song filter far has index is out of range9"));
}

TEST_F(AchievementFiltersTest, PlayAtDayOfWeekReadsTheLocalDayAndHour) {
    // tm_year counts from 1900 and tm_mon from 0. mktime reads the fields as local time, and
    // tm_isdst of -1 lets it work out daylight saving itself, so the record is at 21:00 in
    // whichever zone the test runs.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 27;  // a Sunday
    local.tm_hour = 21;
    local.tm_isdst = -1;
    auto record = Record();
    record->Date = std::chrono::system_clock::from_time_t(std::mktime(&local));
    PlayAtDayOfWeekFilter filter;
    // Days count from Sunday as 0. 21 lies between 20 and 23; with an end of 20.5 it is too late,
    // and with day 1 the hour fits but the day does not.
    filter.dayOfWeek = 0;
    filter.fromHour = 20;
    filter.toHour = 23;
    EXPECT_TRUE(Matches(filter, record));
    filter.toHour = 20.5f;
    EXPECT_FALSE(Matches(filter, record));
    filter.toHour = 23;
    filter.dayOfWeek = 1;
    EXPECT_FALSE(Matches(filter, record));
    // Date is optional, and a record without one does not match.
    record->Date.reset();
    EXPECT_FALSE(Matches(filter, record));
}

TEST_F(AchievementFiltersTest, CountingStopsAtTheFirstFailingTarget) {
    auto filter = std::dynamic_pointer_cast<BaseCountableFilter>(Parse(R"({"kind":"VolatineCountableFilter",
        "count":2,"compareModes":"EQUALS","targets":[
          {"kind":"SongFilter","targetSpecificSong":true,"songId":"a"},
          {"kind":"NoneVolatineCountableFilter","count":1,"targets":[{"kind":"MissFilter","totalMiss":9}]}]})"));
    ASSERT_TRUE(filter);
    // The JSON gives no id to either counting filter. The outer one gets its id here, so that any
    // failure the watch sees comes from the inner one.
    filter->achievementId = "outer";
    // The first target fails, so the inner counting filter (which has no id) is never reached.
    FilterFailure::Watch watch;
    EXPECT_FALSE(Matches(*filter, Record("b")));
    EXPECT_FALSE(watch.Failed());
    EXPECT_EQ(filter->GetCurrentCount(), 0);
    // Reached, the id-less inner one fails.
    EXPECT_FALSE(Matches(*filter, Record("a")));
    EXPECT_TRUE(watch.Failed());
    // The song target did match this time, but the count goes up only when all targets do.
    EXPECT_EQ(filter->GetCurrentCount(), 0);
}

TEST_F(AchievementFiltersTest, CountingComparesTheCountAfterIncreasing) {
    auto filter = std::dynamic_pointer_cast<NoneVolatineCountableFilter>(Parse(R"({"kind":"NoneVolatineCountableFilter",
        "count":3,"compareModes":"EQUALS","targets":[{"kind":"MissFilter","totalMiss":1}]})"));
    ASSERT_TRUE(filter);
    filter->achievementId = "three";
    std::vector<bool> answers;
    // The count rises first and is then compared with 3: the matches see 1, 2, 3 and 4, so only
    // the third answers true. Under EQUALS the fourth is false again, though it is still counted.
    for (int i = 0; i < 4; ++i) answers.push_back(Matches(*filter, Record()));
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(filter->Progress(), AchievementProgress(4, 3));
    auto missed = Record();
    // One miss is not under the limit of 1, so the target fails and the count stays at 4.
    missed->MissCount = 1;
    EXPECT_FALSE(Matches(*filter, missed));
    EXPECT_EQ(filter->GetCurrentCount(), 4);
    EXPECT_EQ(StoreProvider::instance.AchievementStore().GetCounter("three"), 4);
    // Nothing to count against: no match and no count.
    NoneVolatineCountableFilter empty;
    empty.achievementId = "empty";
    EXPECT_FALSE(Matches(empty, Record()));
    EXPECT_EQ(empty.GetCurrentCount(), 0);
}

TEST_F(AchievementFiltersTest, StoryWeekCollectsTheWeeksSongsOneByOne) {
    auto filter = std::dynamic_pointer_cast<StoryModeWeekFilter>(Parse(R"({"kind":"StoryModeWeekFilter",
        "weekFilter":{"kind":"WeekFilter","week":0},"missFilter":{"kind":"MissFilter","totalMiss":2}})"));
    ASSERT_TRUE(filter);
    filter->achievementId = "week0";
    // Makes a story-mode record of week 0. clear marks the run that completes the week, without
    // which the filter does not answer true, even for a run that gets its song noted.
    auto story = [](const std::string& song, int misses, bool clear, bool tryWeek = false) {
        auto r = Record(song, 0);
        r->SetGameMode(GameMode::StoryMode);
        r->MissCount = misses;
        r->IsClearWeek = clear;
        r->IsTryWeek = tryWeek;
        return r;
    };
    auto& store = StoreProvider::instance.AchievementStore();
    EXPECT_FALSE(Matches(*filter, story("a", 0, false)));
    EXPECT_FALSE(Matches(*filter, story("b", 5, false)));  // over the limit: not noted
    EXPECT_FALSE(Matches(*filter, story("b", 0, false, true)));  // a try-week run changes nothing
    // The list is read back under an id other than the filter's own and still holds a: it goes by
    // the week.
    EXPECT_EQ(store.GetNoMissedSongsInWeek("any", 0), (std::vector<std::string>{"a"}));
    auto freePlay = story("b", 0, false);
    freePlay->SetGameMode(GameMode::FreePlay);
    EXPECT_FALSE(Matches(*filter, freePlay));
    // One miss is under the limit of 2, so b is noted now; the answer is still false because this
    // run does not clear the week.
    EXPECT_FALSE(Matches(*filter, story("b", 1, false)));
    EXPECT_TRUE(Matches(*filter, story("c", 0, true)));  // clears the week with a, b and c noted
    EXPECT_EQ(store.GetNoMissedSongsInWeek("any", 0), (std::vector<std::string>{"a", "b", "c"}));
    // b played again over the limit is taken out: the next clearing run does not match.
    EXPECT_FALSE(Matches(*filter, story("b", 3, false)));
    // Clearing the week is not enough by itself: with b gone, only a and c are noted.
    EXPECT_FALSE(Matches(*filter, story("c", 0, true)));
    EXPECT_EQ(store.GetNoMissedSongsInWeek("any", 0), (std::vector<std::string>{"a", "c"}));
}

}  // namespace
