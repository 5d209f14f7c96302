/*
 * Calls the event loggers and compares what they leave in the recorded event list of platform
 * Analytics. Design events go through a table of calls, each paired with the full name it must
 * produce. Level events run as one sequence of start, complete and fail, checked for status, name
 * and score, with names that static helpers build from a song index. The recorded list is shared
 * static state, so the table loop empties it before each call, while the level test expects it to
 * be empty when it begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AnalyticsEventLoggers.h"
#include "platform/Analytics.h"
#include "tests/support/EngineTest.h"

namespace {
using game::AnalyticsEventLoggers;
using platform::Analytics;
using platform::AnalyticsEvent;

class AnalyticsEventLoggersTest : public testing_support::EngineTest {};

TEST_F(AnalyticsEventLoggersTest, DesignEventNames) {
    const auto& loggers = AnalyticsEventLoggers::instance;
    // An empty id still leaves its separator: OnCollectedAchievement("") gives a name that ends in
    // a colon.
    struct Case {
        std::function<void()> call;
        const char* name;
    } cases[] = {
        {[&] { loggers.CustomGameEventLogger().OnCollectedAchievement("ach-7"); },
         "ICustomGameEvent:OnCollectedAchievement:ach-7"},
        {[&] { loggers.CustomGameEventLogger().OnCollectedAchievement(""); }, "ICustomGameEvent:OnCollectedAchievement:"},
        {[&] { loggers.BannerAdsEventLogger().MarkBannerClicked("b1"); }, "BannerAds:Click-b1"},
        {[&] { loggers.ChallengeEventLogger().OnStartedChallenge("c", "g"); }, "IChallengeEvent:OnStartedChallenge:c:g"},
        {[&] { loggers.ChallengeEventLogger().OnChallengeCollected("c", "g"); },
         "IChallengeEvent:OnChallengeCollected:c:g"},
        {[&] { loggers.ChallengeEventLogger().OnWatchAdsToGetOver("c", "g"); },
         "IChallengeEvent:OnWatchAdsToGetOver:c:g"},
        {[&] { loggers.ChallengeEventLogger().OnWatchAdsToPlay("c", "g"); }, "IChallengeEvent:OnWatchAdsToPlay:c:g"},
        {[&] { loggers.ChallengeEventLogger().OnBrokeChallengePlaying("c", "g"); },
         "IChallengeEvent:OnBrokeChallenge:c:g:playing"},
        {[&] { loggers.ChallengeEventLogger().OnBrokeChallengeEndGame("c", "g"); },
         "IChallengeEvent:OnBrokeChallenge:c:g:endGame"},
        {[&] { loggers.NavigationMenuEventLogger().Click("leaderboard"); }, "INavigationMenu:click:leaderboard"},
    };
    for (const Case& c : cases) {
        // Without this, the second case would find two events and the size check would stop the
        // test.
        Analytics::ClearRecordedEvents();
        c.call();
        // Asserted, not just expected, because the next line reads element 0.
        ASSERT_EQ(Analytics::RecordedEvents().size(), 1u) << c.name;
        const AnalyticsEvent& e = Analytics::RecordedEvents()[0];
        EXPECT_EQ(e.kind, AnalyticsEvent::Kind::Design);
        EXPECT_EQ(e.name, c.name);
        EXPECT_FALSE(e.value.has_value());
    }
}

TEST_F(AnalyticsEventLoggersTest, LevelEventsAreProgressionEventsWithTheScore) {
    const auto& custom = AnalyticsEventLoggers::instance.CustomGameEventLogger();
    const std::string name = AnalyticsEventLoggers::SongProgression(4);
    custom.OnLevelStart(name);
    custom.OnLevelComplete(name, 1200);
    custom.OnLevelFail(AnalyticsEventLoggers::NoteUpSongProgression(2), 30);
    const auto& events = Analytics::RecordedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AnalyticsEvent::Kind::Progression);
    EXPECT_EQ(events[0].status, platform::ProgressionStatus::Start);
    EXPECT_EQ(events[0].name, "song_index_4");
    // A start carries no score at all, which is not the same as a score of 0.
    EXPECT_FALSE(events[0].score.has_value());
    EXPECT_EQ(events[1].status, platform::ProgressionStatus::Complete);
    EXPECT_EQ(events[1].score, 1200);
    EXPECT_EQ(events[2].status, platform::ProgressionStatus::Fail);
    EXPECT_EQ(events[2].name, "noteup_song_index_2");
    EXPECT_EQ(events[2].score, 30);
}

// The index is appended without padding, so 0 ends a name in "_0" and 11 in "_11"; only the prefix
// tells the modes apart.
TEST_F(AnalyticsEventLoggersTest, ProgressionNamesPerMode) {
    EXPECT_EQ(AnalyticsEventLoggers::TwoPlayerSongProgression(0), "2jondal_song_index_0");
    EXPECT_EQ(AnalyticsEventLoggers::BallHopSongProgression(3), "pebblon_song_index_3");
    EXPECT_EQ(AnalyticsEventLoggers::ShootingSongProgression(11), "shooting_song_index_11");
}

}  // namespace
