// The cloud clients against the project's backend in process: what each operation sends, read
// from the backend's request log, and how answers of a faulted backend end.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "progression/LeaderboardService.h"
#include "services/banners/CloudAdsBannerCollection.h"
#include "services/cloud/ApplicationClient.h"
#include "services/cloud/DeviceIdentifier.h"
#include "tests/support/BackendFixture.h"
#include "tests/support/CloudTestSupport.h"

namespace {

using namespace game;

// Runs the real cloud clients against a backend in the same process and judges them by its request
// log and by the callbacks that run. Set-up switches the cloud on and points the game at the
// backend; a test then sends, steps frames until a wall-clock wait ends, and reads the log. The
// log grows through a whole test, so counts are running totals. Faults set on the backend stay in
// force until they are replaced or cleared.
class CloudBackendTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first, and the backend's address goes in last, before a test asks for
    // a client.
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::SwitchCloudOn();
        backend.PointGameAtIt();
    }
    // Frames must keep stepping while the request is under way, and real time sets the limit: five
    // seconds, after which the wait gives up and the caller's assertion fails.
    bool Wait(const std::function<bool()>& done) {
        return testing_support::StepUntilWallClock([this] { Step(); }, done, 5.0);
    }
    // Steps until the backend has logged `count` requests.
    bool WaitForRequests(size_t count) {
        // The count is the total since the backend started, not the number of new requests, so
        // callers pass a running sum.
        return Wait([&] { return backend.Requests().size() >= count; });
    }
    static ApplicationClient& App() { return *ApplicationClient::Instance(); }

    testing_support::BackendFixture backend;
};

TEST_F(CloudBackendTest, EachOperationSendsItsPathQueryBodyAndToken) {
    const std::string id = DeviceIdentifier::Get();
    const std::string pkg = engine::Application::identifier;
    // Each case pairs a call with the exact text it must produce. Comparing whole strings makes
    // the order of query parameters and JSON keys part of the check.
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string method, path, query, body;
    } cases[] = {
        {"user information", [] { App().Supporter().GetUserInformation(nullptr, nullptr); }, "GET",
         "/supporter/user-information", "os=android&deviceId=" + id + "&gamePackageId=" + pkg, ""},
        {"feedback",
         [] {
             SendFeedbackRequest r;
             r.feedback.type = 1;
             r.feedback.email = "player@example.com";
             // The expected body reads "B?i hay": the one letter outside ASCII goes out as a
             // single question mark.
             r.feedback.content = "Bài hay";
             App().Supporter().SendFeedback(r, nullptr, nullptr);
         },
         "POST", "/supporter/feedback", "",
         R"({"feedback":{"userId":")" + id + R"(","type":1,"gamePackageId":")" + pkg +
             R"(","email":"player@example.com","content":"B?i hay"}})"},
        {"follow us",
         [] {
             // The test fills in just the email; the device, package and system in the expected
             // body are added on the way out.
             FollowUsRequest r;
             r.email = "player@example.com";
             App().Supporter().FollowUs(r, nullptr, nullptr);
         },
         "POST", "/supporter/follow-us", "",
         R"({"deviceId":")" + id + R"(","gamePackageId":")" + pkg + R"(","os":"android","email":"player@example.com"})"},
        {"top players",
         [] {
             GetGameModeLeaderboardRequest r;
             r.SetGameMode(GameMode::FreePlayNoteUp);
             App().Leaderboard().GetGameModeLeaderboard(r, nullptr, nullptr);
         },
         "GET", "/leaderboard/", "os=android&deviceId=" + id + "&gamePackageId=" + pkg + "&gameModeName=FreePlayNoteUp",
         ""},
        {"score",
         [] {
             // The mode is set once but travels twice, as the name StoryMode and as the number 1.
             // The player is not set here, so the expected name is Anonymous.
             PostGameModeScoreRequest r;
             r.SetGameMode(GameMode::StoryMode);
             r.score = 4321;
             App().Leaderboard().PostGameModeScore(r, nullptr, nullptr);
         },
         "POST", "/leaderboard/player", "",
         R"({"gameModeName":"StoryMode","gameMode":1,"player":{"name":"Anonymous","playerId":")" + id +
             R"(","gamePackageId":")" + pkg + R"("},"score":4321})"},
        {"banner list", [] { App().AdsBanner().GetBanners(nullptr, nullptr); }, "GET", "/adsBanners",
         "gamePackageId=" + pkg + "&os=android", ""},
        {"banner click", [] { App().AdsBanner().ReportClick(OnAdsBannerClickedRequest("b-7")); }, "POST",
         "/adsBanners/click", "", R"({"bannerId":"b-7","gamePackageId":")" + pkg + R"(","os":"android"})"},
        {"banner views", [] { App().AdsBanner().ReportView(OnAdsBannerViewedRequest("b-1,b-2")); }, "POST",
         "/adsBanners/view", "", R"({"rawBannerIds":"b-1,b-2","gamePackageId":")" + pkg + R"(","os":"android"})"},
    };
    // Raised before each wait: the first case waits for one request in the log, the eighth for
    // eight.
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        ASSERT_TRUE(WaitForRequests(++expected));
        // A request can be in the backend's log before the game has dealt with the answer, so two
        // more frames run before the next case sends.
        Step(2);
        // The last entry belongs to this case because the cases send one at a time, each waiting
        // for its own request.
        const engine::JsonNode r = backend.Requests().back();
        EXPECT_EQ(r["method"].AsString(), c.method);
        EXPECT_EQ(r["path"].AsString(), c.path);
        EXPECT_EQ(r["query"].AsString(), c.query);
        EXPECT_EQ(r["body"].AsString(), c.body);
        // This checks that the header is there; whether its value is right shows in the log check
        // after the loop.
        EXPECT_TRUE(r["headers"].HasKey("cloudToken"));
        if (c.method == "POST") {
            EXPECT_EQ(r["headers"]["Content-Type"].AsString(), "application/json");
        }
    }
    EXPECT_FALSE(logs->Contains("unauthorized")) << "every token was right";
    for (const char* hidden : {"player@example.com", id.c_str()}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(logs->Contains(hidden)) << "personal data stays out of the log";
    }
}

TEST_F(CloudBackendTest, FaultedAnswersEndInTheRightCallback) {
    // Limits each fault to the supporter paths and lets a case state just its status, body and
    // content type.
    auto answering = [](int status, std::string body, std::string type) {
        backend::Faults f;
        f.pathPrefix = "/supporter";
        f.status = status;
        f.body = std::move(body);
        f.contentType = std::move(type);
        return f;
    };
    backend::Faults hang;
    hang.pathPrefix = "/supporter";
    hang.hang = true;
    struct Case {
        const char* what;
        backend::Faults faults;
        // Tells which callback must run, not whether the feedback was accepted: the 500 with JSON
        // reaches the success callback, with an answer whose success is false.
        bool reachesSuccess;
    } cases[] = {
        {"a 500 with JSON", answering(500, R"({"success":false,"message":"busy"})", "application/json"), true},
        {"an HTML error page", answering(502, "<html><h1>Bad gateway</h1></html>", "text/html"), false},
        {"no answer", hang, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.SetFaults(c.faults);
        // Both outcomes are captured by reference and made anew for each case, so the wait below
        // must see one callback before they go out of scope.
        std::optional<SendFeedbackResponse> answer;
        bool failed = false;
        App().Supporter().SendFeedback(SendFeedbackRequest{}, [&](SendFeedbackResponse r) { answer = r; },
                                       [&] { failed = true; });
        // In the hanging case nothing comes back, so the wait ends through the client's own time
        // limit, which has to be shorter than these five seconds.
        ASSERT_TRUE(Wait([&] { return answer || failed; }));
        EXPECT_EQ(answer.has_value(), c.reachesSuccess);
        if (answer) {
            EXPECT_FALSE(answer->success);
        }
    }
}

TEST_F(CloudBackendTest, AScorePostAnswered500IsNotStoredAsTheBestAndGoesAgainLater) {
    auto board = LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode);
    // The refusal carries well-formed JSON, so it is the status alone that makes this post fail.
    // Feedback differs: there a 500 with JSON still reaches the success callback.
    backend::Faults refuse;
    refuse.pathPrefix = "/leaderboard/player";
    refuse.status = 500;
    refuse.body = R"({"gameMode":1,"topPlayers":[]})";
    refuse.contentType = "application/json";
    backend.SetFaults(refuse);
    bool failed = false;
    board->PostScore(900, nullptr, [&] { failed = true; });
    ASSERT_TRUE(Wait([&] { return failed; }));
    // Zero is also the default passed in, so this holds when the key was not written at all.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0), 0);

    backend.ClearFaults();
    bool posted = false;
    // The same 900 is posted again. Had the refused score been kept as the best, this one would be
    // no improvement on it; it must go out all the same.
    board->PostScore(900, [&](const std::vector<LeaderboardPlayer>&) { posted = true; }, nullptr);
    ASSERT_TRUE(Wait([&] { return posted; }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardStoryMode", 0), 900);
    ASSERT_EQ(board->Players().size(), 1u);
    EXPECT_TRUE(board->Players()[0].IsMainPlayer());
    // The refused post is in the log as well, so two requests mean one refused and one accepted.
    EXPECT_EQ(backend.RequestsTo("/leaderboard/player").size(), 2u);
}

TEST_F(CloudBackendTest, WithOnlineCallsOffNothingReachesTheBackend) {
    // Set-up has switched the cloud on, so the switch goes off here, after it and before the first
    // call.
    GameConfig::isApiEnabled = 0;
    int answered = 0;
    App().Supporter().SendFeedback(SendFeedbackRequest{}, [&](SendFeedbackResponse) { ++answered; }, [&] { ++answered; });
    LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode)->PostScore(5, nullptr, [&] { ++answered; });
    App().AdsBanner().GetBanners([&](CloudAdsBannerCollection) { ++answered; }, [&] { ++answered; });
    // The condition is always false, so the wait runs its full half second and its result is of no
    // use.
    testing_support::StepUntilWallClock([this] { Step(); }, [] { return false; }, 0.5);  // time for anything sent
    // Success and failure callbacks raise the same counter, so zero means that neither ran. A
    // caller must not wait for an answer while online calls are off.
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
