// The legacy callback backend and its banners against tapline's backend: the request as the
// backend receives it, which answers are a banner list, the backup file, the request switch, the
// secrets kept out of the log, the placement rules, the week banners and the click count by date.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/LevelController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "services/BannerAds.h"
#include "services/GSHelper.h"
#include "services/GSRestAPI.h"
#include "services/OnlineConfig.h"
#include "services/RoutineRunner.h"
#include "services/TimeData.h"
#include "tests/support/OnlineTest.h"

namespace {

using engine::LogLevel;
using game::BannerAds;
using game::BannerData;
using game::BannerDataList;
using game::GameConfig;
using game::GSHelper;
using game::TimeData;

// Its one entry carries the game id and placement that Ask sends.
constexpr const char* kList =
    R"({"list":[{"gameId":"com.tapline.game.Android","adsId":"home-fullscreen","url":"https://example.com/g",)"
    R"("imageUrl":"","bgUrl":"","text":"Play it","week":""}]})";

class LegacyBannerTest : public testing_support::OnlineTest {
protected:
    // The base set-up runs first because the backend used below belongs to it. The one file
    // written here serves both routes: the callback answers with its list, and the backup switch
    // fetches it by name.
    void SetUp() override {
        OnlineTest::SetUp();
        engine::GameObject::Create("GSRestAPI")->AddComponent<game::GSRestAPI>();
        backend->WriteData("ads_master.json", kList);
    }
    // Asks for the banner list; answers whether the callback came and what it brought.
    std::pair<bool, std::optional<BannerDataList>> Ask(double wait = 2.0) {
        // Kept apart from `got` because a callback that brings no list and a callback that never
        // comes are different results: {true, none} is a failed request, {false, none} a request
        // that was never made.
        bool answered = false;
        std::optional<BannerDataList> got;
        GSHelper::Instance()->RQGetAdsData("com.tapline.game.Android", "home-fullscreen",
                                           [&](std::optional<BannerDataList> list) {
                                               answered = true;
                                               got = std::move(list);
                                           });
        RunUntil([&] { return answered; }, wait);
        return {answered, got};
    }
};

TEST_F(LegacyBannerTest, TheBannerRequestIsOneJsonPostToTheCallbackAndItsListComesBack) {
    auto [answered, list] = Ask();
    ASSERT_TRUE(answered);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->list.size(), 1u);
    EXPECT_EQ(list->list[0].text, "Play it");
    auto sent = backend->RequestsTo("/callback/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"].AsString(), "POST");
    // The body is compared as text, so the order of the keys and the absence of spaces are part of
    // what is checked.
    EXPECT_EQ(sent[0]["body"].AsString(),
              R"({"get_banner_ads":true,"gameId":"com.tapline.game.Android","adsId":"home-fullscreen"})");
    EXPECT_EQ(sent[0]["headers"]["Content-Type"].AsString(), "application/json;charset=utf-8");
    for (const auto& e : logs->Entries()) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.text.find(backend->tokens().secret), std::string::npos) << "the secret is never logged";
    }
}

// Each of these answers still reaches the callback, with no list in it, so a caller waiting for
// its banners is released whatever the server sends.
TEST_F(LegacyBannerTest, AnAnswerThatIsNoBannerListIsNone) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"an empty object", 200, "{}"},
        {"no function", 200, "No have function"},
        {"an HTML error page", 404, "<html><body>Not Found</body></html>"},
        {"a 200 with garbage", 200, "{\"list\": [tru"},
        {"a list that is no array", 200, R"({"list":"x"})"},
        {"an empty answer", 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no status or body carries over from the one before.
        backend::Faults f;
        f.status = c.status;
        f.body = c.body;
        backend->SetFaults(f);
        auto [answered, list] = Ask();
        EXPECT_TRUE(answered);
        EXPECT_FALSE(list);
    }
}

TEST_F(LegacyBannerTest, TheBackupSwitchFetchesTheBackupFileWithTheSameBody) {
    GameConfig::useBackupServer = 1;
    auto [answered, list] = Ask();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->list.size(), 1u);
    // The backup is a plain file read with GET, yet it keeps the JSON content type of the callback
    // request. The callback route must stay untouched: the switch replaces it and does not add a
    // second request.
    auto sent = backend->RequestsTo("/backup/ads_master.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"].AsString(), "GET");
    EXPECT_EQ(sent[0]["headers"]["Content-Type"].AsString(), "application/json;charset=utf-8");
    EXPECT_TRUE(backend->RequestsTo("/callback/").empty());
}

TEST_F(LegacyBannerTest, WithTheRequestSwitchOffNothingIsSentAndNothingAnswers) {
    GameConfig::isApiEnabled = 0;
    // Silence is the expected result, so the wait always runs its full length and is kept short.
    // Code that asks for banners cannot count on a callback while the switch is off.
    auto [answered, list] = Ask(0.3);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(LegacyBannerTest, OfflineTheRequestFailsWithAWarning) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases build on each other: the backend stays stopped while the second one also takes the
    // configuration away.
    const Case cases[] = {
        {"backend stopped", [&] { backend->Stop(); }},
        {"no online.json", [&] {
             // The entries are held in memory, so removing the file only counts after Reload.
             std::filesystem::remove(dataDir / game::OnlineConfig::kFile);
             game::OnlineConfig::Reload();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        auto [answered, list] = Ask();
        EXPECT_TRUE(answered);
        EXPECT_FALSE(list);
        EXPECT_TRUE(logs->Contains(LogLevel::Warning, "Error While Sending: "));
    }
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

// An entry for the exact game id and placement wins over a plain "Android" entry, even though that
// one stands first in the list. A placement of the form "result-" plus a week finds the entry by
// its week, in any letter case and whatever its game id and ads id are.
TEST(BannerPlacementTest, TheFirstMatchOfThreeRulesWins) {
    const std::vector<BannerData> list = {
        {"Android", "home-fullscreen", "u-any", "", "", "any", ""},
        {"com.tapline.game.Android", "home-fullscreen", "u-ours", "", "", "ours", ""},
        {"com.other.Android", "x", "u-week", "", "", "week", "Summit"},
    };
    struct Case {
        const char* placement;
        const char* url;  // "" for none
    };
    const Case cases[] = {
        {"home-fullscreen", "u-ours"}, {"result-summit", "u-week"}, {"RESULT-Summit", "u-week"},
        {"elsewhere", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        const BannerData* b = BannerAds::Pick(list, "com.tapline.game.Android", c.placement);
        // Pick answers null when no rule matches, which is mapped to "" to compare with the table.
        EXPECT_EQ(b ? b->url : "", c.url);
    }
    // With the exact entry gone, the same placement falls back to the "Android" entry.
    std::vector<BannerData> anyOnly = {list[0]};
    EXPECT_EQ(BannerAds::Pick(anyOnly, "com.tapline.game.Android", "home-fullscreen")->url, "u-any");
}

// Traced through the list: 1 is kept; 2 repeats the week "Bonus"; 3 is not for Android; 4 is a
// week the game already has; 5 names no week; 6 is kept. The platform is matched in any letter
// case, and the order of the list is preserved.
TEST(BannerPlacementTest, WeekBannersAreAndroidBannersOfWeeksTheGameLacksOncePerWeek) {
    const std::vector<BannerData> list = {
        {"com.x.ANDROID", "a", "1", "", "", "", "Bonus"}, {"com.x.android", "b", "2", "", "", "", "Bonus"},
        {"com.x.ios", "c", "3", "", "", "", "Islands"},   {"Android", "d", "4", "", "", "", "Singer a"},
        {"Android", "e", "5", "", "", "", ""},            {"android", "f", "6", "", "", "", "Coast"},
    };
    auto weeks = BannerAds::WeekBanners(list, {"Singer a", "Singer b"});
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].url, "1");
    EXPECT_EQ(weeks[1].url, "6");
}

TEST(TimeDataTest, AnswersThatAreNoDateFallBackAndKeysHaveNoLeadingZeros) {
    EXPECT_EQ(TimeData(2026, 1, 5).Key("home-fullscreen"), "home-fullscreen-2026-1-5");
    // The fourth text is well-formed JSON whose month 13 is out of range, the fifth has a year
    // that is text, and the sixth is an array instead of an object: valid JSON alone is not
    // enough.
    for (const char* bad : {"", "<html>", "{}", R"({"year":2026,"month":13,"day":1})", R"({"year":"x","month":1,"day":1})",
                            R"([2026,1,1])"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TimeData::Parse(bad));
    }
    // The additional "hour" is ignored, so the service may send more fields than are read.
    auto t = TimeData::Parse(R"({"year":2026,"month":2,"day":28,"hour":3})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Key("x"), "x-2026-2-28");
}

class BannerClickTest : public testing_support::OnlineTest {
protected:
    // Counting is a routine of two requests, first the date and then the hit. Waiting until no
    // runner is left means that both are over, or given up, when this returns.
    void Count(const std::string& name) {
        game::RoutineRunner::Run(BannerAds::CountBannerClick(name));
        RunUntil([] { return engine::FindObjectsOfType<game::RoutineRunner>().empty(); }, 3.0);
    }
};

TEST_F(BannerClickTest, AClickAsksTheDateOnceAndCountsOneHitUnderIt) {
    backend::Faults date;
    // Limits the arranged answer to the time route, so the hit that follows is answered as usual.
    date.pathPrefix = "/api/Time/";
    // A fixed date makes the expected path independent of the day the test runs.
    date.body = R"({"year":2027,"month":3,"day":4})";
    date.contentType = "application/json";
    backend->SetFaults(date);
    Count("result-Summit week");
    auto asked = backend->RequestsTo("/api/Time/current/zone");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["query"].AsString(), "timeZone=Europe/Amsterdam");
    auto hits = backend->RequestsTo("/hit/");
    ASSERT_EQ(hits.size(), 1u);
    // The key is "result-Summit week" plus "-2027-3-4", with the space escaped as %20 to form one
    // path segment.
    EXPECT_EQ(hits[0]["path"].AsString(), "/hit/varsk/result-Summit%20week-2027-3-4");
}

// A click is not lost when the date service fails: it is counted under the local date, with the
// same form of key.
TEST_F(BannerClickTest, AnUnreadableDateCountsUnderTodaysLocalDate) {
    backend::Faults page;
    page.pathPrefix = "/api/Time/";
    page.body = "<html>busy</html>";
    backend->SetFaults(page);
    Count("home-fullscreen");
    auto hits = backend->RequestsTo("/hit/");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]["path"].AsString(), "/hit/varsk/" + TimeData::Today().Key("home-fullscreen"));
    GameConfig::isApiEnabled = 0;
    Count("home-fullscreen");
    // Still the one hit from before the switch; the second Count added none.
    EXPECT_EQ(backend->RequestsTo("/hit/").size(), 1u) << "nothing is counted with online calls off";
}

TEST_F(BannerClickTest, WeekBannersAddToTheLastStoryWeek) {
    auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
    // Read before any week banner is set, so the checks below hold however many weeks the game
    // itself has.
    const int local = level->GetMaxWeek();
    // Only the length of the list matters here, so two blank entries do.
    BannerAds::listWeekBanner = {BannerData{}, BannerData{}};
    EXPECT_EQ(level->GetMaxWeek(), local + 2);
    EXPECT_EQ(level->GetMaxWeekLocal(), local);
}

}  // namespace
