// The backend's routes as docs/backend.md tells them, spoken to over HTTP on loopback: what each
// answers, who may call it, what it keeps across a restart, what its request log shows and how its
// fault switches change an answer.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "backend/BackendStore.h"
#include "tests/support/BackendFixture.h"

using nlohmann::json;
using testing_support::BackendFixture;

namespace {

// Runs each route of the backend over real HTTP on loopback. gtest builds a new fixture object for
// every test, so each test has a backend of its own, while the requests inside one test share its
// scores, counters and fault switches and depend on their order. A request is sent through a fresh
// client with one of the two token headers. Its effect is then read from the answer, from the
// server's store or from the request log.
class BackendRoutesTest : public ::testing::Test {
protected:
    // A new client per call, so no connection or header carries over from one request to the next.
    // The port is asked from the running server, and the five-second read timeout bounds the wait
    // on a route that does not answer.
    httplib::Client Client() {
        httplib::Client c("127.0.0.1", backend->server().port());
        c.set_read_timeout(5, 0);
        return c;
    }
    // Both tokens travel under the same header name, so only the value tells one kind of caller
    // from the other. That is what lets the 401 test send each route the other group's token.
    httplib::Headers Cloud() const { return {{"cloudToken", backend->tokens().cloud}}; }
    httplib::Headers Supporter() const { return {{"cloudToken", backend->tokens().supporter}}; }
    // The legacy callback takes its credentials as path segments, in the order key, credential,
    // secret. The 401 test builds the same path with one segment replaced.
    std::string CallbackPath() const {
        const auto& t = backend->tokens();
        return "/callback/" + t.apiKey + "/" + t.credential + "/" + t.secret;
    }
    // The last argument turns parse exceptions off: text such as PNGBYTES gives a discarded value,
    // and a request without a response gives null. The route table can therefore parse every body,
    // plain text included, and leave it to the check which form to look at.
    static json Body(const httplib::Result& r) {
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    // The display name is derived from the id, so "d1" is posted as "Name d1", which the route
    // table compares. The result is returned unchecked, and tests that only fill a board drop it.
    httplib::Result PostScore(const std::string& player, int score, const std::string& mode = "StoryMode") {
        json body = {{"gameModeName", mode},
                     {"gameMode", 1},
                     {"player", {{"name", "Name " + player}, {"playerId", player}, {"gamePackageId", "com.tapline"}}},
                     {"score", score}};
        return Client().Post("/leaderboard/player", Cloud(), body.dump(), "application/json");
    }
    // The mode goes into the query without escaping, so pass only names that need none. Device and
    // package stay fixed, which leaves the mode as the one thing that differs between two boards.
    httplib::Result Board(const std::string& mode = "StoryMode") {
        return Client().Get("/leaderboard/?os=android&deviceId=d1&gamePackageId=com.tapline&gameModeName=" + mode,
                            Cloud());
    }

    std::unique_ptr<BackendFixture> backend = std::make_unique<BackendFixture>();
};

// The cases run from top to bottom on one backend and some build on earlier ones: follow-us comes
// before the user information that reads it back, the score post before the board, and the first
// counter hit before the second. Reordering them changes the expected values.
TEST_F(BackendRoutesTest, EveryRouteAnswersItsDocumentedShape) {
    // These files and the country have to be in place before the loop sends anything. The banner
    // list is checked against the first file, and both the legacy request and the backup list
    // against the second.
    backend->WriteData("banners.json", R"({"banners":[{"id":"b1","adsId":"home-banner","text":"Hi"}]})");
    backend->WriteData("ads_master.json", R"({"list":[{"gameId":"com.tapline.Android","adsId":"home-fullscreen"}]})");
    backend->WriteData("static/pic.png", "PNGBYTES");
    backend->SetCountry("CN");
    struct Case {
        const char* name;
        // Held as a function so that the request leaves inside the loop, under the trace of its
        // case, and not while the table is being built.
        std::function<httplib::Result()> send;
        int status;
        const char* contentType;
        // Receives the body twice, parsed and raw, because some routes answer plain text or
        // picture bytes. A null check means that status and content type are enough.
        std::function<void(const json&, const std::string&)> check;
    };
    // A factory, not a client: each c() opens a new one. The cases capture it by reference, so it
    // must outlive the loop below.
    auto c = [this] { return Client(); };
    const Case cases[] = {
        {"feedback", [&] { return c().Post("/supporter/feedback", Supporter(),
             R"({"feedback":{"userId":"u","type":2,"gamePackageId":"p","email":"a@b.c","content":"Great"}})", "application/json"); },
         200, "application/json", [](const json& j, const std::string&) {
             EXPECT_EQ(j["success"], true);
             // The backend makes up the id, so the test can ask only that there is one.
             EXPECT_FALSE(j["id"].get<std::string>().empty());
             EXPECT_TRUE(j["message"].is_string());
         }},
        {"follow-us", [&] { return c().Post("/supporter/follow-us", Supporter(),
             R"({"deviceId":"d1","gamePackageId":"p","os":"android","email":"a@b.c"})", "application/json"); },
         200, "application/json", [](const json& j, const std::string&) {
             EXPECT_EQ(j, (json{{"success", true}, {"subscribed", true}}));
         }},
        {"user information after follow-us", [&] { return c().Get("/supporter/user-information?os=android&deviceId=d1&gamePackageId=p", Supporter()); },
         200, "application/json", [](const json& j, const std::string&) {
             // The address comes from the follow-us case above, which used the same device,
             // package and system.
             EXPECT_EQ(j, (json{{"email", "a@b.c"}, {"subscribed", true}}));
         }},
        {"user information of a stranger", [&] { return c().Get("/supporter/user-information?os=android&deviceId=zz&gamePackageId=p", Supporter()); },
         200, "application/json", [](const json& j, const std::string&) {
             // An unknown device is an ordinary answer with status 200 and empty values, not a
             // 404.
             EXPECT_EQ(j, (json{{"email", ""}, {"subscribed", false}}));
         }},
        {"leaderboard post", [&] { return PostScore("d1", 120); }, 200, "application/json",
         [](const json& j, const std::string&) {
             EXPECT_EQ(j["gameMode"], 1);
             // Guards the index on the next line. Inside a lambda a failed ASSERT leaves only the
             // lambda, so the remaining cases still run.
             ASSERT_EQ(j["topPlayers"].size(), 1u);
             // Compares the whole entry, so an added or missing field fails as well as a wrong
             // value.
             EXPECT_EQ(j["topPlayers"][0], (json{{"name", "Name d1"}, {"playerId", "d1"}, {"gamePackageId", "com.tapline"}, {"score", 120}}));
         }},
        {"leaderboard top", [&] { return Board(); }, 200, "application/json",
         [](const json& j, const std::string&) {
             EXPECT_EQ(j["gameMode"], 1);
             // Sees the single score that the post case before it stored.
             EXPECT_EQ(j["topPlayers"].size(), 1u);
         }},
        {"leaderboard of another mode", [&] { return Board("FreePlayNoteUp"); }, 200, "application/json",
         [](const json& j, const std::string&) { EXPECT_EQ(j, (json{{"gameMode", 7}, {"topPlayers", json::array()}})); }},
        {"banner list", [&] { return c().Get("/adsBanners?gamePackageId=p&os=android", Cloud()); }, 200, "application/json",
         [](const json& j, const std::string&) { EXPECT_EQ(j["banners"][0]["id"], "b1"); }},
        {"banner click", [&] { return c().Post("/adsBanners/click", Cloud(), R"({"bannerId":"b1","gamePackageId":"p","os":"android"})", "application/json"); },
         200, "application/json", [](const json& j, const std::string&) { EXPECT_EQ(j["success"], true); }},
        {"banner view", [&] { return c().Post("/adsBanners/view", Cloud(), R"({"rawBannerIds":"b1,b2","gamePackageId":"p","os":"android"})", "application/json"); },
         200, "application/json", [](const json& j, const std::string&) { EXPECT_EQ(j["success"], true); }},
        {"legacy banner request", [&] { return c().Post(CallbackPath(), R"({"get_banner_ads":true,"gameId":"g","adsId":"a"})", "application/json;charset=utf-8"); },
         200, "application/json", [](const json& j, const std::string&) { EXPECT_EQ(j["list"][0]["adsId"], "home-fullscreen"); }},
        {"legacy request of no function", [&] { return c().Post(CallbackPath(), R"({"get_songs":true})", "application/json"); },
         200, "text/plain", [](const json&, const std::string& text) { EXPECT_EQ(text, "No have function"); }},
        {"backup banner list", [&] { return c().Get("/backup/ads_master.json"); }, 200, "application/json",
         [](const json& j, const std::string&) { EXPECT_EQ(j["list"].size(), 1u); }},
        {"current time", [&] { return c().Get("/api/Time/current/zone?timeZone=Europe/Amsterdam"); }, 200, "application/json",
         [](const json& j, const std::string&) {
             // The answer follows the real clock, so only limits can be checked: a month of 0 or a
             // day of 32 fails, any plausible date passes.
             EXPECT_GE(j["year"].get<int>(), 2024);
             EXPECT_GE(j["month"].get<int>(), 1);
             EXPECT_LE(j["day"].get<int>(), 31);
         }},
        {"hit counter", [&] { return c().Get("/hit/varsk/home-2026-1-2"); }, 200, "application/json",
         [](const json& j, const std::string&) { EXPECT_EQ(j["value"], 1); }},
        {"hit counter again", [&] { return c().Get("/hit/varsk/home-2026-1-2"); }, 200, "application/json",
         [](const json& j, const std::string&) { EXPECT_EQ(j["value"], 2); }},
        {"geolocation", [&] { return c().Get("/json"); }, 200, "application/json",
         [](const json& j, const std::string&) {
             EXPECT_EQ(j["status"], "success");
             EXPECT_EQ(j["countryCode"], "CN");
         }},
        {"static picture", [&] { return c().Get("/static/pic.png"); }, 200, "image/png",
         [](const json&, const std::string& text) { EXPECT_EQ(text, "PNGBYTES"); }},
        {"static outside its folder", [&] { return c().Get("/static/../tokens.json"); }, 404, "application/json", nullptr},
        {"unknown route", [&] { return c().Get("/nowhere"); }, 404, "application/json", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto r = k.send();
        // Without a response there is no status or body to read, so the test has to stop here. The
        // error text tells a refused connection from a timeout.
        ASSERT_TRUE(r) << httplib::to_string(r.error());
        EXPECT_EQ(r->status, k.status) << r->body;
        // An exact comparison: a charset added to the type would fail it.
        EXPECT_EQ(r->get_header_value("Content-Type"), k.contentType);
        if (k.check) k.check(Body(r), r->body);
    }
    // The answers alone do not prove that anything was recorded, so the store is asked too. The
    // view request sent "b1,b2" as one string, and a count of 1 under b2 shows that the list was
    // split into separate banners.
    EXPECT_EQ(backend->server().store().FeedbackCount(), 1u);
    EXPECT_EQ(backend->server().store().Counter("banner-click:b1"), 1);
    EXPECT_EQ(backend->server().store().Counter("banner-view:b2"), 1);
}

// Eight routes, each called with three bad header sets, make 24 requests that must all be refused.
// The bodies are well-formed JSON, so the refusal has to come from the token.
TEST_F(BackendRoutesTest, AWrongOrMissingTokenIs401AndStoresNothing) {
    struct Case {
        const char* name;
        std::function<httplib::Result(const httplib::Headers&)> send;
        bool supporter;  // which token the route wants
    };
    auto c = [this] { return Client(); };
    const Case cases[] = {
        {"feedback", [&](auto& h) { return c().Post("/supporter/feedback", h, R"({"feedback":{"content":"x"}})", "application/json"); }, true},
        {"follow-us", [&](auto& h) { return c().Post("/supporter/follow-us", h, R"({"deviceId":"d","email":"e"})", "application/json"); }, true},
        {"user information", [&](auto& h) { return c().Get("/supporter/user-information?deviceId=d", h); }, true},
        {"leaderboard top", [&](auto& h) { return c().Get("/leaderboard/?gameModeName=StoryMode", h); }, false},
        {"leaderboard post", [&](auto& h) { return c().Post("/leaderboard/player", h, R"({"gameModeName":"StoryMode","player":{"playerId":"x"},"score":5})", "application/json"); }, false},
        {"banner list", [&](auto& h) { return c().Get("/adsBanners", h); }, false},
        {"banner click", [&](auto& h) { return c().Post("/adsBanners/click", h, R"({"bannerId":"b"})", "application/json"); }, false},
        {"banner view", [&](auto& h) { return c().Post("/adsBanners/view", h, R"({"rawBannerIds":"b"})", "application/json"); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A real token, but of the other group. A route that accepted any token the backend knows
        // would pass the "wrong" case and fail this one.
        const std::string other = k.supporter ? backend->tokens().cloud : backend->tokens().supporter;
        for (const httplib::Headers& h : {httplib::Headers{}, httplib::Headers{{"cloudToken", "wrong"}},
                                          httplib::Headers{{"cloudToken", other}}}) {
            auto r = k.send(h);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 401);
        }
    }
    const auto& t = backend->tokens();
    // Each path has exactly one wrong segment, first the secret and then the key, so matching the
    // other two must not be enough.
    for (const std::string& path : {"/callback/" + t.apiKey + "/" + t.credential + "/wrong",
                                    "/callback/wrong/" + t.credential + "/" + t.secret}) {
        auto r = Client().Post(path, R"({"get_banner_ads":true})", "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 401);
    }
    // The loop sent feedback and a score three times each, so anything stored before the token
    // check would show here. The board itself is read with the right token.
    EXPECT_EQ(backend->server().store().FeedbackCount(), 0u);
    EXPECT_EQ(Body(Board())["topPlayers"].size(), 0u);
}

TEST_F(BackendRoutesTest, ABoardKeepsEachPlayersBestHighestFirstAndTheTopHundred) {
    PostScore("a", 300);
    PostScore("b", 500);
    PostScore("a", 200);  // lower than a's best: the best stays
    PostScore("c", 500);  // equal to b: b posted it first and stays ahead
    // Four posts leave three entries, since a player holds one place: b and c with 500, then a
    // with 300.
    json top = Body(Board())["topPlayers"];
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]["playerId"], "b");
    EXPECT_EQ(top[1]["playerId"], "c");
    EXPECT_EQ(top[2]["playerId"], "a");
    EXPECT_EQ(top[2]["score"], 300);

    // Scores run from 1000 for p0 to 1119 for p119, all above the three earlier players. Of 123
    // players the answer keeps 100, so the last one is 1119 - 99 = 1020, which is p20.
    for (int i = 0; i < 120; ++i) PostScore("p" + std::to_string(i), 1000 + i);
    top = Body(Board())["topPlayers"];
    ASSERT_EQ(top.size(), 100u) << "the answer holds the top hundred";
    EXPECT_EQ(top[0]["score"], 1119);
    EXPECT_EQ(top[99]["score"], 1020);
    EXPECT_EQ(Body(Board("FreePlay"))["topPlayers"].size(), 0u) << "boards are per mode";
}

TEST_F(BackendRoutesTest, StateSurvivesARestartOnTheSameDataFolder) {
    backend::BackendOptions options;
    // A subfolder of the outer fixture's data folder, so it outlives the first backend and can be
    // handed to the second.
    options.dataDir = backend->dataDir() / "kept";
    // On the heap so that it can be destroyed in the middle of the test. The token is copied out
    // because it is still needed after that.
    auto first = std::make_unique<BackendFixture>(options);
    const std::string token = first->tokens().cloud;
    httplib::Client c("127.0.0.1", first->server().port());
    c.Post("/leaderboard/player", {{"cloudToken", token}},
           R"({"gameModeName":"FreePlay","player":{"playerId":"d9","name":"N"},"score":77})", "application/json");
    c.Get("/hit/varsk/k");
    // The first backend must be gone before the second starts, otherwise this would test two
    // servers on one folder and not a restart.
    first.reset();

    BackendFixture second(options);
    EXPECT_EQ(second.tokens().cloud, token) << "the token file is read back, not made anew";
    httplib::Client again("127.0.0.1", second.server().port());
    auto r = again.Get("/leaderboard/?gamePackageId=&gameModeName=FreePlay", {{"cloudToken", token}});
    ASSERT_TRUE(r);
    EXPECT_EQ(Body(r)["topPlayers"][0]["score"], 77);
    // One hit before the restart and one after make 2; a counter that started over would answer 1.
    EXPECT_EQ(Body(again.Get("/hit/varsk/k"))["value"], 2);
}

TEST_F(BackendRoutesTest, TheRequestLogShowsWhatWasSentWithoutSecrets) {
    // The device id holds an escaped space. The log must show it still as %201, neither decoded
    // nor encoded a second time.
    Client().Get("/leaderboard/?os=android&deviceId=d%201&gamePackageId=p&gameModeName=StoryMode", Cloud());
    Client().Post(CallbackPath(), R"({"get_banner_ads":true,"gameId":"g","adsId":"a"})", "application/json;charset=utf-8");
    auto lines = backend->Requests();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["method"].AsString(), "GET");
    EXPECT_EQ(lines[0]["path"].AsString(), "/leaderboard/");
    EXPECT_EQ(lines[0]["query"].AsString(), "os=android&deviceId=d%201&gamePackageId=p&gameModeName=StoryMode")
        << "the query as sent, in its order";
    // The header stays in the log with its value replaced, so a reader can still see that a token
    // was sent.
    EXPECT_EQ(lines[0]["headers"]["cloudToken"].AsString(), "<redacted>");
    EXPECT_EQ(lines[1]["body"].AsString(), R"({"get_banner_ads":true,"gameId":"g","adsId":"a"})");
    EXPECT_EQ(lines[1]["headers"]["Content-Type"].AsString(), "application/json;charset=utf-8");
    // Searches the raw text and not single fields, because the callback's secret travels in the
    // path, where a check of the headers would miss it.
    const std::string text = backend->RequestLogText();
    for (const std::string& secret : {backend->tokens().cloud, backend->tokens().secret}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(text.find(secret), std::string::npos);
    }
}

// Each SetFaults call replaces the switches before it: /json answers 404 under the first set and
// 200 again under the delay.
TEST_F(BackendRoutesTest, FaultSwitchesReplaceTheAnswerOfTheirPathsOnly) {
    backend::Faults page;
    page.pathPrefix = "/json";
    page.status = 404;
    page.body = "<html><body>Not Found</body></html>";
    backend->SetFaults(page);
    auto faulted = Client().Get("/json");
    ASSERT_TRUE(faulted);
    EXPECT_EQ(faulted->status, 404);
    EXPECT_EQ(faulted->body, *page.body);
    // No content type was set here, so a replaced body goes out as text/html unless the switch
    // names another type, as the next one does.
    EXPECT_EQ(faulted->get_header_value("Content-Type"), "text/html");
    EXPECT_EQ(Client().Get("/hit/varsk/x")->status, 200) << "other paths answer as usual";

    // With no path prefix set the switch reaches the leaderboard too, and with no status set the
    // replaced body goes out with 200.
    backend::Faults body;
    body.body = "{}";
    body.contentType = "application/json";
    backend->SetFaults(body);
    auto garbage = Client().Get("/leaderboard/?gameModeName=StoryMode", Cloud());
    EXPECT_EQ(garbage->status, 200);
    EXPECT_EQ(garbage->body, "{}");

    backend::Faults slow;
    slow.delayMs = 300;
    backend->SetFaults(slow);
    auto start = std::chrono::steady_clock::now();
    auto late = Client().Get("/json");
    // Only a lower limit is checked, as a busy machine can make the answer later but not earlier.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(late->status, 200) << "a delay alone still answers the route";

    backend::Faults redirect;
    redirect.redirect = "file:///etc/passwd";
    backend->SetFaults(redirect);
    auto moved = Client().Get("/static/pic.png");
    // The HTTP client does not follow redirects unless told to, so the 302 and its target can be
    // read here as sent.
    EXPECT_EQ(moved->status, 302);
    EXPECT_EQ(moved->get_header_value("Location"), "file:///etc/passwd");
    // The two are the 404 page and the delayed answer.
    EXPECT_EQ(backend->RequestsTo("/json").size(), 2u) << "faulted requests are logged too";
}

TEST_F(BackendRoutesTest, AHangingRouteLetsGoWhenTheServerStops) {
    backend::Faults hang;
    hang.hang = true;
    backend->SetFaults(hang);
    httplib::Client c = Client();
    // Zero seconds plus 200000 microseconds, so this client gives up after 0.2 s instead of the
    // fixture's five seconds.
    c.set_read_timeout(0, 200000);
    EXPECT_FALSE(c.Get("/json")) << "no answer while it hangs";
    // The client has given up by now, but the route may still be hanging on the server. Stop has
    // to release it and return within two seconds.
    auto start = std::chrono::steady_clock::now();
    backend->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(BackendRoutesTest, BrokenRequestBodiesAre400) {
    // Two loops because the routes want different tokens. Each gets its right one, so the 400 is
    // about the body and not hidden behind a 401.
    for (const char* path : {"/supporter/feedback", "/supporter/follow-us"}) {
        SCOPED_TRACE(path);
        auto r = Client().Post(path, Supporter(), "<html>", "application/json");
        EXPECT_EQ(r->status, 400);
    }
    for (const char* path : {"/leaderboard/player", "/adsBanners/click", "/adsBanners/view"}) {
        SCOPED_TRACE(path);
        auto r = Client().Post(path, Cloud(), "not json", "application/json");
        EXPECT_EQ(r->status, 400);
    }
    // Here the request is fine and the backend's own data file is broken, hence 500 and not 400.
    // The file is written while the server runs and counts for the next request.
    backend->WriteData("banners.json", "{ broken");
    EXPECT_EQ(Client().Get("/adsBanners", Cloud())->status, 500);
}

}  // namespace
