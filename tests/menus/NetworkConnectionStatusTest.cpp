// The connectivity check against a loopback server: one-shot answers for every kind of ending
// (each comes once, and within the timeout), the address from the data folder's settings, and the
// periodic check's count of failures in a row.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "menus/NetworkConnectionStatus.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

using game::NetworkConnectionStatus;

namespace {

// The fixture serves fixed endings from a loopback server, and each test points the checker at one
// of them through the settings file. Requests take real time while frames are simulated, so
// RunUntil alternates frames with short sleeps until an answer or a state change is seen. The
// address must be written before the checker runs its first frame, and `script` must be filled
// before the first fetch.
class NetworkCheckTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& s = server.server();
        s.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Hang("/hang");
        // Answers the next status of `script` (200 once it runs out), counting every fetch.
        s.Get("/scripted", [this](const httplib::Request&, httplib::Response& res) {
            // The handler runs on a server thread, hence the atomic counter. The old value is the
            // index: with {500, 404}, fetch 0 gets 500, fetch 1 gets 404 and fetch 2 gets 200.
            int n = fetches++;
            res.status = n < static_cast<int>(script.size()) ? script[static_cast<size_t>(n)] : 200;
        });
    }

    void UseAddress(const std::string& settingsText) {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / NetworkConnectionStatus::kSettingsFile, settingsText));
    }
    void UseUrl(const std::string& url, float timeout = 0.5f) {
        // The url is pasted into the JSON unescaped, so it must not hold quotes or backslashes.
        UseAddress("{\"checkNetworkURL\": \"" + url + "\", \"timeoutSeconds\": " + std::to_string(timeout) + "}");
    }
    // By the end of this frame the settings have been read, so a file written later would come too
    // late for this checker.
    NetworkConnectionStatus* Make() {
        auto* status = engine::GameObject::Create("NetworkConnectionStatus")->AddComponent<NetworkConnectionStatus>();
        Step();
        return status;
    }
    // Steps frames with a short real sleep until `done` or `limit` seconds of wall time.
    double RunUntil(const std::function<bool()>& done, double limit = 10.0) {
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        // The condition is tested before the first frame, so it also sees the starting state.
        // Running out of time is not a failure here: callers have to check the returned time or
        // their own condition.
        while (!done() && elapsed() < limit) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return elapsed();
    }

    testing_support::LoopbackServer server;
    testing_support::RefusingPort refusing;
    std::vector<int> script;
    std::atomic<int> fetches{0};
};

TEST_F(NetworkCheckTest, AOneShotCheckAnswersOnceForEveryKindOfEnding) {
    struct Case {
        const char* name;
        std::string settings;  // the settings file's text; empty: no file
        bool reachable;
    };
    auto settings = [](const std::string& url) {
        return "{\"checkNetworkURL\": \"" + url + "\", \"timeoutSeconds\": 0.5}";
    };
    const Case cases[] = {
        {"answered", settings(server.Url("/ping")), true},
        {"not found", settings(server.Url("/missing")), false},
        {"refused", settings(refusing.Url("/ping")), false},
        {"hanging past the timeout", settings(server.Url("/hang")), false},
        {"no settings file", "", false},
        {"no address in the file", "{\"timeoutSeconds\": 0.5}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file left by the previous case; removing a file that does not exist is no
        // error.
        std::filesystem::remove(dataDir / NetworkConnectionStatus::kSettingsFile);
        if (!c.settings.empty()) UseAddress(c.settings);
        auto* status = Make();
        std::vector<bool> heard;
        status->checkNetwork([&](bool ok) { heard.push_back(ok); });
        double took = RunUntil([&] { return !heard.empty(); });
        EXPECT_LT(took, 1.5) << "the check ends within its timeout plus a second";
        // Three more frames give a repeated answer the chance to arrive, which would make `heard`
        // longer than one entry.
        Step(3);
        EXPECT_EQ(heard, std::vector<bool>{c.reachable});
        EXPECT_TRUE(status->isConnected) << "a one-shot check leaves the periodic state alone";
        engine::DestroyImmediate(status->gameObject());
    }
}

TEST_F(NetworkCheckTest, ChecksRunningTogetherEachGetTheirOwnAnswer) {
    UseUrl(server.Url("/ping"));
    auto* status = Make();
    int first = 0, second = 0;
    // The sum holds both count and outcome: one success gives 1, a second would give 2, and a
    // failure adds 100.
    status->checkNetwork([&](bool ok) { first += ok ? 1 : 100; });
    status->checkNetwork([&](bool ok) { second += ok ? 1 : 100; });
    RunUntil([&] { return first && second; });
    Step(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(NetworkConnectionStatus::ins.get(), status);
}

TEST_F(NetworkCheckTest, APeriodicCheckGivesUpAfterItsCountOfFailuresInARow) {
    // Two failures keep the flag, a success starts the count again, three in a row end it.
    script = {500, 404, 200, 500, 500, 500};
    UseUrl(server.Url("/scripted?token=hidden-4471"));
    // Make() is not used here because the interval and the count are set before SetActive(true)
    // starts the periodic check.
    auto* status = engine::GameObject::Create("NetworkConnectionStatus")->AddComponent<NetworkConnectionStatus>();
    status->checkNetworkTime = 0.5f;  // long enough that one fetch ends before the next starts
    status->checkNetworkCount = 3;
    std::vector<int> errorsSeen;
    status->SetActive(true);
    // Notes numberError only when it changes, starting with 0. The script gives 1 and 2 for 500
    // and 404, back to 0 for 200, then 1, 2 and 3, where the check ends itself.
    RunUntil([&] {
        if (errorsSeen.empty() || errorsSeen.back() != status->numberError) errorsSeen.push_back(status->numberError);
        return !status->periodicCheckRunning();
    });
    EXPECT_EQ(errorsSeen, (std::vector<int>{0, 1, 2, 0, 1, 2, 3}));
    EXPECT_FALSE(status->isConnected);
    // One line is logged for the whole run, not one for each of the five failed fetches.
    EXPECT_EQ(logs->CountContaining("CHECKED NETWORK ERROR :: PING URL " + server.Url("/scripted")), 1);
    EXPECT_FALSE(logs->Contains("hidden-4471")) << "the address is logged without its query";
    int fetched = fetches;
    StepSeconds(0.5);
    EXPECT_EQ(fetches, fetched) << "the periodic check stopped";
}

TEST_F(NetworkCheckTest, APeriodicCheckRunsWhileOnAndStartsOnEnableWhenAsked) {
    UseUrl(server.Url("/scripted"));
    auto* go = engine::GameObject::Create("NetworkConnectionStatus");
    // The object is inactive while the component is added and set up, so enabling it is what
    // starts the check, with activeWhenEnabled already true.
    go->SetActive(false);
    auto* status = go->AddComponent<NetworkConnectionStatus>();
    status->checkNetworkTime = 0.05f;
    status->activeWhenEnabled = true;
    go->SetActive(true);
    EXPECT_TRUE(status->periodicCheckRunning());
    RunUntil([&] { return fetches >= 2; });
    EXPECT_GE(fetches, 2);
    EXPECT_TRUE(status->isConnected);
    status->SetActive(false);
    // A request sent just before the stop can still reach the server, so the count is taken only
    // after this pause.
    RunUntil([] { return false; }, 0.1);  // lets a fetch under way end
    int fetched = fetches;
    StepSeconds(0.5);
    EXPECT_EQ(fetches, fetched);
}

TEST_F(NetworkCheckTest, ABrokenSettingsFileIsOneErrorAndChecksFail) {
    UseAddress("{ not json");
    auto* status = Make();
    EXPECT_EQ(logs->CountContaining("Network settings network.json could not be read"), 1);
    EXPECT_EQ(status->checkNetworkURL, "");
    int answers = 0;
    // Starts as true so that the false checked below can only have come from the callback.
    bool reachable = true;
    status->checkNetwork([&](bool ok) {
        ++answers;
        reachable = ok;
    });
    Step(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(reachable);
}

TEST_F(NetworkCheckTest, AnInactiveCheckerStillAnswers) {
    UseUrl(server.Url("/ping"));
    auto* status = Make();
    status->gameObject()->SetActive(false);
    int answers = 0;
    // A failure adds 1 and a success 100. The value is read with no frame run, so an inactive
    // checker must call back before checkNetwork returns.
    status->checkNetwork([&](bool ok) { answers += ok ? 100 : 1; });
    EXPECT_EQ(answers, 1) << "no network, at once";
}

}  // namespace
