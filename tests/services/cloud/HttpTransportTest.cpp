// The cloud clients' HTTP layer against a real server on loopback: the addresses, headers and
// bodies it sends, what it makes of answers of any status, and that every request ends.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "services/cloud/HttpTransport.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace {

using game::HttpResult;
using game::HttpTransport;

// One request as the server received it; a header that was not sent is recorded as an empty
// string.
struct Seen {
    std::string method, target, body, contentType, token;
};

// An empty component whose one job is to give Run() something to start coroutines on.
class Host : public engine::ComponentOf<Host> {};

class HttpTransportTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::SwitchCloudOn();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        server.Hang("/hang");  // before the catch-all routes, which would answer it
        // httplib runs handlers on its own threads, so the record is written under the mutex that
        // Last() takes on the test's thread.
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            // The target keeps the query string as it was sent, still escaped, which is what the
            // query test compares; req.path would lack it.
            seen.push_back({req.method, req.target, req.body, req.get_header_value("Content-Type"),
                            req.get_header_value("cloudToken")});
            res.status = req.path == "/broken" ? 500 : 200;
            res.set_content(req.path == "/broken" ? R"({"success":false})" : "{}", "application/json");
        };
        server.server().Get(R"(/.*)", record);
        server.server().Post(R"(/.*)", record);
        server.server().Put(R"(/.*)", record);
    }

    // Steps frames until the request's coroutine has ended, for at most 5 seconds of real time.
    // The transport writes into `result`, so a test passes that same pointer in the call that
    // makes the routine.
    std::shared_ptr<HttpResult> Run(engine::Routine routine) {
        // Shared with the coroutine, so the flag outlives this call if the wait gives up first.
        auto done = std::make_shared<bool>(false);
        host->StartCoroutine(Await(std::move(routine), done));
        EXPECT_TRUE(testing_support::StepUntilWallClock([this] { Step(); }, [done] { return *done; }, 5.0));
        return result;
    }
    // Static and taking its arguments by value: they live in the coroutine's own frame across
    // suspensions, where references to Run()'s locals could dangle.
    static engine::Routine Await(engine::Routine routine, std::shared_ptr<bool> done) {
        co_await std::move(routine);
        *done = true;
    }
    // Hands out a copy, so the caller reads it without the lock. With nothing recorded it is an
    // empty Seen, and a request that never arrived leaves the one before it here.
    Seen Last() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.empty() ? Seen{} : seen.back();
    }

    testing_support::LoopbackServer server;
    HttpTransport transport;
    Host* host = nullptr;
    std::shared_ptr<HttpResult> result = std::make_shared<HttpResult>();
    std::mutex mutex;
    std::vector<Seen> seen;
};

// The b-then-a case would fail if the query were sorted. In the last case é is two bytes in UTF-8
// and becomes %C3%A9, while ~_.- stay as they are.
TEST_F(HttpTransportTest, AGetSendsItsQueryInOrderWithOnlyTheValuesEscaped) {
    struct Case {
        game::HeaderList queries;
        std::string target;
    } cases[] = {
        {{}, "/list"},
        {{{"os", "android"}, {"gameModeName", "Story Mode"}}, "/list?os=android&gameModeName=Story%20Mode"},
        {{{"b", "2"}, {"a", "1"}}, "/list?b=2&a=1"},
        {{{"q", "a&b=c/é~_.-"}}, "/list?q=a%26b%3Dc%2F%C3%A9~_.-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Run(transport.Get(server.Url("/list"), {{"cloudToken", "t-1"}}, c.queries, result));
        EXPECT_TRUE(result->ok);
        EXPECT_EQ(Last().target, c.target);
        EXPECT_EQ(Last().token, "t-1");
    }
}

TEST_F(HttpTransportTest, APostSendsAsciiJsonWithItsContentType) {
    engine::JsonNode body = engine::JsonNode::MakeObject();
    body.Set("content", "Bài hát hay");
    body.Set("type", 1);
    Run(transport.PostJson(server.Url("/feedback"), body, {{"cloudToken", "t-2"}}, result));
    const Seen s = Last();
    EXPECT_EQ(s.method, "POST");
    // The replacement goes by letter and not by byte: à takes two bytes in UTF-8 but leaves one
    // question mark.
    EXPECT_EQ(s.body, R"({"content":"B?i h?t hay","type":1})") << "one ? per letter outside ASCII";
    EXPECT_EQ(s.contentType, "application/json");
    EXPECT_EQ(s.token, "t-2");
    Run(transport.PutJson(server.Url("/put"), body, {}, result));
    EXPECT_EQ(Last().method, "PUT");
}

TEST_F(HttpTransportTest, AnAnswerOfAnyStatusIsASuccessWithItsStatusAndBody) {
    Run(transport.Get(server.Url("/broken"), {}, {}, result));
    // `ok` tells that an answer came, not that the server agreed; a caller has to read the status
    // or the body for that.
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->status, 500);
    EXPECT_EQ(result->text, R"({"success":false})");
}

TEST_F(HttpTransportTest, NoAnswerIsAConnectionErrorLoggedAsAWarningAndAHangEndsInItsTimeout) {
    testing_support::RefusingPort refusing;
    Run(transport.Get(refusing.Url("/x"), {}, {}, result));
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, HttpTransport::kConnectionError);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0) << "an offline run must not fail on it";

    // The refused request already left `ok` false, so a fresh result keeps the check below from
    // passing on the old value.
    result = std::make_shared<HttpResult>();
    const auto start = std::chrono::steady_clock::now();
    Run(transport.Get(server.Url("/hang"), {}, {}, result));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(result->ok);
    EXPECT_LT(took, testing_support::kCloudTestTimeout + 1.0);
}

TEST_F(HttpTransportTest, TheLogShowsNoQueryHeaderOrBody) {
    engine::JsonNode body = engine::JsonNode::MakeObject();
    body.Set("email", "someone@example.com");
    Run(transport.PostJson(server.Url("/feedback"), body, {{"cloudToken", "secret-token"}}, result));
    Run(transport.Get(server.Url("/user"), {{"cloudToken", "secret-token"}}, {{"deviceId", "dev-123"}}, result));
    // In order: a value from the body, one from a header and one from the query.
    for (const char* hidden : {"someone@example.com", "secret-token", "dev-123"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(logs->Contains(hidden));
    }
    // Shows that the request was logged at all; without this the checks above would also pass on
    // an empty log.
    EXPECT_TRUE(logs->Contains(server.Url("/user")));
}

}  // namespace
