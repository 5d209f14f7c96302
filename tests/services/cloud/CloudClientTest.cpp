// The cloud clients' request rules against a scripted server on loopback: which callback each
// answer ends in, the switch that sends nothing, and a client without an address.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "services/cloud/ApplicationClient.h"
#include "services/cloud/CloudSettings.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace game;

// Answers the cloud clients from a loopback server whose replies are looked up by path; a path
// without an entry gets a 200 with an empty JSON object. A test scripts an answer, makes a call
// and steps frames until a callback has run, then checks which one it was. The server's handler
// runs on other threads than the test, so a mutex guards the answers and the request count. The
// addresses can be replaced within a test to reach the hanging path or to leave a client with
// none.
struct Scripted {
    int status = 200;
    std::string body = "{}";
    std::string type = "application/json";
};

class CloudClientTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::SwitchCloudOn();
        // Goes in ahead of the catch-all patterns, because httplib takes the first route that
        // matches and those match every path.
        server.Hang("/cloud/hang/");
        auto answer = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            ++requests;
            // The count check comes first because operator[] would add an entry for each unknown
            // path. The answer is copied while the lock is held.
            const Scripted a = answers.count(req.path) ? answers[req.path] : Scripted{};
            res.status = a.status;
            res.set_content(a.body, a.type.c_str());
        };
        server.server().Get(R"(/.*)", answer);
        server.server().Post(R"(/.*)", answer);
        UseBase("/cloud");
    }
    // The three services share one base and differ in the last part, so a scripted path has to be
    // the full one, such as /cloud/supporter/feedback.
    void UseBase(const std::string& base) {
        CloudSettings::Use({server.Url(base + "/supporter"), server.Url(base + "/leaderboard"),
                            server.Url(base + "/adsBanners"), "support-token", "cloud-token"});
    }
    // Replaces what the path answered before, so a loop can script the same path again for each
    // case.
    void Answer(const std::string& path, int status, std::string body, std::string type = "application/json") {
        std::lock_guard<std::mutex> lock(mutex);
        answers[path] = {status, std::move(body), std::move(type)};
    }
    int Requests() {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
    bool Wait(const std::function<bool()>& done) {
        return testing_support::StepUntilWallClock([this] { Step(); }, done, 5.0);
    }
    static ApplicationClient& App() { return *ApplicationClient::Instance(); }

    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, Scripted> answers;
    int requests = 0;
    // Belongs to the fixture and adds up over a test; a loop that needs a count per case sets it
    // back to zero.
    int failed = 0;
};

TEST_F(CloudClientTest, FeedbackAnswersWithJsonReachOnSuccessWhateverTheirStatus) {
    // The body's success field decides the result, not the status: the 500 and the 400 also reach
    // the success callback. A missing message reads as an empty string.
    struct Case {
        int status;
        std::string body;
        bool success;
        std::string message;
    } cases[] = {
        {200, R"({"success":true,"id":"f-1"})", true, ""},
        {500, R"({"success":false})", false, ""},
        {400, R"({"success":false,"message":"Too long"})", false, "Too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Answer("/cloud/supporter/feedback", c.status, c.body);
        std::optional<SendFeedbackResponse> got;
        App().Supporter().SendFeedback(SendFeedbackRequest{}, [&](SendFeedbackResponse r) { got = r; },
                                       [&] { ++failed; });
        // Ends on a failure too, so a wrong callback is reported by the next assertion at once
        // rather than after the full five seconds.
        ASSERT_TRUE(Wait([&] { return got.has_value() || failed > 0; }));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->success, c.success);
        EXPECT_EQ(got->message, c.message);
    }
}

TEST_F(CloudClientTest, NoAnswerABodyThatIsNotJsonOrALeaderboardErrorStatusEndsInOnFailed) {
    // Feedback fails when its body cannot be parsed, even with status 200, as the cut-off JSON
    // shows. The leaderboard post fails although its body is whole, since there the status counts.
    struct Case {
        const char* what;
        std::string path;
        int status;
        std::string body;
    } cases[] = {
        {"an HTML error page", "/cloud/supporter/feedback", 502, "<html><body>Bad gateway</body></html>"},
        {"a 200 with garbage", "/cloud/supporter/feedback", 200, "{\"success\": tru"},
        {"a post refused", "/cloud/leaderboard/player", 500, R"({"gameMode":1,"topPlayers":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer(c.path, c.status, c.body, "text/html");
        int successes = 0;
        failed = 0;
        if (c.path.find("leaderboard") != std::string::npos)
            App().Leaderboard().PostGameModeScore(PostGameModeScoreRequest{}, [&](PostGameModeScoreResponse) { ++successes; },
                                                  [&] { ++failed; });
        else
            App().Supporter().SendFeedback(SendFeedbackRequest{}, [&](SendFeedbackResponse) { ++successes; },
                                           [&] { ++failed; });
        // Ends with whichever callback comes first; the exact counts below then show that it was
        // the failure, once, and not both.
        ASSERT_TRUE(Wait([&] { return successes + failed > 0; }));
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(successes, 0);
    }
    // A failed request must not be logged as an error.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(CloudClientTest, AHangingRequestEndsInOnFailedWithinItsTimeout) {
    // The leaderboard is the one service given an address, and what the client appends to it falls
    // under the hanging path.
    CloudSettings::Use({"", server.Url("/cloud/hang"), "", "", "cloud-token"});
    const auto start = std::chrono::steady_clock::now();
    App().Leaderboard().GetGameModeLeaderboard(GetGameModeLeaderboardRequest{}, nullptr, [&] { ++failed; });
    ASSERT_TRUE(Wait([&] { return failed > 0; }));
    // The extra second covers the frames needed to deliver the callback; the five-second wait
    // above is just the outer limit.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              testing_support::kCloudTestTimeout + 1.0);
}

TEST_F(CloudClientTest, WithOnlineCallsOffNothingIsSentAndNoCallbackRuns) {
    GameConfig::isApiEnabled = 0;
    int answered = 0;
    App().Supporter().GetUserInformation([&](GetUserInformationResponse) { ++answered; }, [&] { ++answered; });
    App().Leaderboard().PostGameModeScore(PostGameModeScoreRequest{}, [&](PostGameModeScoreResponse) { ++answered; },
                                          [&] { ++answered; });
    // A view report takes no callbacks, so the request count is the only sign of whether it was
    // sent.
    App().AdsBanner().ReportView(OnAdsBannerViewedRequest("b-1"));
    StepSeconds(0.5);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(Requests(), 0);
}

TEST_F(CloudClientTest, AClientWithoutAnAddressFailsAtOnceWarningOncePerRun) {
    CloudSettings::Use({});
    App().Supporter().GetUserInformation(nullptr, [&] { ++failed; });
    App().Supporter().GetUserInformation(nullptr, [&] { ++failed; });
    // No frame was stepped, so the failure callback runs inside the call itself. A caller must
    // have everything its callback uses ready before calling.
    EXPECT_EQ(failed, 2);
    // Two failed calls, one warning: the repeat is silent, while the callback still runs each
    // time.
    EXPECT_EQ(logs->CountContaining("supporter service has no address"), 1);
    EXPECT_EQ(Requests(), 0);
}

}  // namespace
