// The per-mode boards over a scripted cloud transport: the cache and its order, when a score is
// posted, what an accepted and a refused post leave behind, and the boards of the service.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "engine/PlayerPrefs.h"
#include "progression/GameModeLeaderboard.h"
#include "progression/LeaderboardService.h"
#include "services/cloud/ApplicationClient.h"
#include "services/cloud/CloudSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeCloudTransport.h"

namespace {

using namespace game;

// The JSON of a board answer with `count` players scoring 1000, 999, ... down.
std::string BoardAnswer(int count, int top = 1000) {
    std::string players;
    for (int i = 0; i < count; ++i) {
        if (i) players += ",";
        // For i = 1 and the default top this gives {"name":"p1","playerId":"id1","score":999}. A
        // count of 0 skips the loop and leaves an empty topPlayers array.
        players += R"({"name":"p)" + std::to_string(i) + R"(","playerId":"id)" + std::to_string(i) +
                   R"(","score":)" + std::to_string(top - i) + "}";
    }
    return R"({"gameMode":1,"topPlayers":[)" + players + "]}";
}

// Each test starts with the fake transport in place and a story mode board from the service.
// Requests finish during Step, so a test issues a call, steps, and then checks callbacks, stored
// values or the requests sent.
class LeaderboardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::isApiEnabled = 1;
        CloudSettings::Use({"", "http://127.0.0.1:9/leaderboard", "", "", "cloud-token"});
        transport = std::make_shared<testing_support::FakeCloudTransport>();
        ApplicationClient::Instance()->Leaderboard().UseTransport(transport);
        board = LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode);
    }
    // Loads the board from an answer of `count` players.
    void Load(int count) {
        transport->Script("/leaderboard/", {true, 200, BoardAnswer(count), ""});
        // No callbacks are needed, since the aim is to fill the cache. The board must not be
        // loaded yet: a loaded one answers from its cache and the new script goes unused.
        board->LoadLeaderboard(nullptr, nullptr);
        Step(2);
    }
    int Posts() const { return transport->Count("POST", "/leaderboard/player"); }

    std::shared_ptr<testing_support::FakeCloudTransport> transport;
    std::shared_ptr<IGameModeLeaderboard> board;
};

TEST_F(LeaderboardTest, ALoadFillsTheCacheHighestFirstAndTheNextLoadAsksNothing) {
    // The scores arrive as 5, 9, 5, out of order on purpose, so the expected b, a, c can come only
    // from sorting on this side. The sort has to be stable to keep a before c.
    transport->Script("/leaderboard/", {true, 200,
                                        R"({"topPlayers":[{"name":"a","score":5},{"name":"b","score":9},)"
                                        R"({"name":"c","score":5}]})",
                                        ""});
    std::vector<std::string> names;
    board->LoadLeaderboard([&](const std::vector<LeaderboardPlayer>& players) {
        for (const auto& p : players) names.push_back(p.name);
    }, nullptr);
    Step(2);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"})) << "equal scores keep the backend's order";
    int again = 0;
    board->LoadLeaderboard([&](const std::vector<LeaderboardPlayer>&) { ++again; }, nullptr);
    // There is no Step before this check, so the callback has to run inside LoadLeaderboard
    // itself.
    EXPECT_EQ(again, 1) << "answered from the cache at once";
    EXPECT_EQ(transport->Count("GET", "/leaderboard/"), 1);
}

TEST_F(LeaderboardTest, AScoreIsPostedOnlyWhenItBeatsTheBestAndWouldEnterTheBoard) {
    struct Case {
        const char* what;
        int loaded;  // players on the board; -1: not loaded
        int best;
        int score;
        bool posted;
    } cases[] = {
        {"an empty board takes a first score", -1, 0, 10, true},
        {"a score of 0 on an empty board", -1, 0, 0, false},
        {"equal to the stored best", -1, 50, 50, false},
        {"below the stored best", -1, 50, 40, false},
        {"99 players take any positive score", 99, 0, 1, true},
        {"100 players: equal to the lowest", 100, 0, 901, false},
        {"100 players: above the lowest", 100, 0, 902, true},
    };
    // With 100 players the scores run from 1000 down to 901, so 901 merely ties with the lowest
    // and stays unsent, while 902 beats it. With 99 players the lowest is 902, yet a score of 1 is
    // sent because a place is still free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the board loaded by the previous case. The pointer has to be fetched again
        // afterwards, since the old one would still refer to the earlier board and its cache.
        LeaderboardService::Instance().Clear();
        board = LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode);
        // The key is "Leaderboard" followed by the mode's name. It is written in every case, 0
        // included, so that no best score carries over from the case before.
        engine::PlayerPrefs::SetInt("LeaderboardStoryMode", c.best);
        if (c.loaded >= 0) Load(c.loaded);
        // The transport goes on counting through the whole loop, so each case compares the
        // difference and not the total.
        const int before = Posts();
        board->PostScore(c.score, nullptr, nullptr);
        Step(2);
        EXPECT_EQ(Posts() - before, c.posted ? 1 : 0);
    }
}

TEST_F(LeaderboardTest, AnAcceptedPostStoresTheBestAndARefusedOneLeavesItToBeTriedAgain) {
    // The request itself completes, but with status 500. That has to run the failure callback and
    // leave the stored best alone, as a stored 300 would block the retry below as "equal to the
    // best".
    transport->Script("/leaderboard/player", {true, 500, R"({"topPlayers":[]})", ""});
    int failures = 0;
    board->PostScore(300, nullptr, [&] { ++failures; });
    Step(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0), 0) << "a refused post stores nothing";

    transport->Script("/leaderboard/player", {true, 200, BoardAnswer(3, 300), ""});
    std::vector<LeaderboardPlayer> shown;
    board->PostScore(300, [&](const std::vector<LeaderboardPlayer>& p) { shown = p; }, nullptr);
    Step(2);
    EXPECT_EQ(Posts(), 2) << "the same score is posted again";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0), 300);
    EXPECT_EQ(shown.size(), 3u) << "the post's answer replaces the cache";
    // BoardAnswer(3, 300) holds 300, 299 and 298, so the front of the cache is the score just
    // posted.
    EXPECT_EQ(board->Players().front().score, 300);
}

TEST_F(LeaderboardTest, TwoPanelsPostingOneSongsScoreSendOnePost) {
    // All three calls come before any Step, so the first post is still under way when the equal
    // and the lower score arrive. Neither may start a second request.
    board->PostScore(500, nullptr, nullptr);
    board->PostScore(500, nullptr, nullptr);
    board->PostScore(400, nullptr, nullptr);
    Step(2);
    EXPECT_EQ(Posts(), 1);
    board->PostScore(600, nullptr, nullptr);
    Step(2);
    EXPECT_EQ(Posts(), 2) << "a higher score goes once the first post has ended";
}

TEST_F(LeaderboardTest, TheServiceHoldsFourBoardsAndEveryOtherModeGetsAnEmptyOne) {
    auto& service = LeaderboardService::Instance();
    for (GameMode mode : {GameMode::StoryMode, GameMode::FreePlay, GameMode::FreePlayNoteUp, GameMode::PebblonFreePlay}) {
        SCOPED_TRACE(ToString(mode));
        EXPECT_EQ(service.GetGameModeLeaderboard(mode)->GetGameMode(), mode);
        // Compares the pointers, so both calls must return the very same board and with it the
        // same cache.
        EXPECT_EQ(service.GetGameModeLeaderboard(mode), service.GetGameModeLeaderboard(mode)) << "one board per run";
    }
    auto duel = service.GetGameModeLeaderboard(GameMode::TwoJondal);
    EXPECT_EQ(duel->GetGameMode(), GameMode::FreePlay) << "the empty board's mode is never set";
    EXPECT_NE(duel, service.GetGameModeLeaderboard(GameMode::TwoJondal)) << "a fresh one on every call";
    // Starting at -1 tells a callback that never ran from one that ran with an empty list, which
    // sets 0.
    int shown = -1;
    duel->LoadLeaderboard([&](const std::vector<LeaderboardPlayer>& p) { shown = static_cast<int>(p.size()); }, nullptr);
    duel->PostScore(1000, nullptr, nullptr);
    Step(2);
    EXPECT_EQ(shown, 0);
    // Looks at every request, not just posts: neither the load nor the score of 1000 may reach the
    // transport.
    EXPECT_TRUE(transport->sent.empty());
}

}  // namespace
