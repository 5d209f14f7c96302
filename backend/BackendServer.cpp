/*
 * Serves the game's online routes from one httplib server on the loopback address. Each request is
 * logged, then offered to the fault switches, and reaches its handler only when no fault answered.
 * Start fills in the tokens and opens the store and the log before the listening thread exists, so
 * handlers use them without the settings mutex. That mutex guards the faults and the country,
 * which may change while requests run. Stop raises a flag that ends delays and hangs, then stops
 * the server and joins its thread.
 */
#include "backend/BackendServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "backend/BackendStore.h"
#include "backend/RequestLog.h"

namespace backend {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kJsonType = "application/json";

// The game's mode names, as the leaderboard requests send them, and their numbers.
constexpr std::pair<const char*, int> kGameModes[] = {
    {"FreePlay", 0},       {"StoryMode", 1},       {"EventMode", 2},       {"Challenge", 3},
    {"PebblonFreePlay", 4}, {"FreePlayShottingGame", 5}, {"CharacterTest", 6}, {"FreePlayNoteUp", 7},
    {"StoryModeNoteUp", 8}, {"TwoJondal", 9}};

// A mode missing from the table gets the caller's number: Board passes 0, PostScore the number the
// client sent. A known name wins over that number, so "EventMode" gives 2 whatever the request
// claims.
int GameModeNumber(const std::string& name, int fallback) {
    for (const auto& [n, v] : kGameModes)
        if (name == n) return v;
    return fallback;
}

// A missing key, a value of another type and a non-object all read as the empty string, so
// handlers test for empty instead of catching json exceptions.
std::string Str(const json& o, const char* key) {
    if (!o.is_object()) return "";
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : "";
}

long long Int(const json& o, const char* key) {
    if (!o.is_object()) return 0;
    auto it = o.find(key);
    if (it == o.end()) return 0;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_number()) return static_cast<long long>(it->get<double>());
    return 0;
}

// nullopt means that the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), kJsonType);
}

// Returns void, as the handlers do, which lets them write `return Fail(...)` and leave in one
// statement.
void Fail(httplib::Response& res, int status, const std::string& message) {
    Answer(res, status, json{{"success", false}, {"message", message}});
}

// The comparison is case-sensitive: "a.png" is served as image/png, "a.PNG" as
// application/octet-stream.
std::string ContentTypeOf(const fs::path& file) {
    std::string ext = file.extension().string();
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".json") return kJsonType;
    if (ext == ".html") return "text/html";
    if (ext == ".txt") return "text/plain";
    return "application/octet-stream";
}

}  // namespace

// Lives at a fixed address behind impl_. The `this` captured by the routes and the reference
// captured by the listening thread depend on that.
struct BackendServer::Impl {
    BackendOptions options;
    Tokens tokens;
    BackendStore store;
    RequestLog log;
    httplib::Server server;
    std::thread thread;
    // Set by Stop and polled by delayed and hung requests on the worker threads, hence atomic.
    std::atomic<bool> stopping{false};
    int port = 0;
    mutable std::mutex settingsMutex;  // faults and country
    Faults faults;
    std::string country;

    // Waits in slices of 2 ms so that Stop can cut a long delay short. False means that the server
    // is stopping, even if the whole delay has passed.
    bool Sleep(int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return !stopping;
    }

    fs::path DataFile(const char* name) const { return options.dataDir / name; }

    // ---- every route: the log, then the fault switches, then the route ----
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // The handler is moved into the returned closure, which httplib keeps after this call ends.
    // Recording comes first, so a request that a fault answers or hangs is logged as well.
    httplib::Server::Handler Route(Handler route) {
        return [this, route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            if (ApplyFaults(req, res)) return;
            route(req, res);
        };
    }

    void Record(const httplib::Request& req) {
        LoggedRequest logged;
        logged.method = req.method;
        logged.path = req.path;
        // For the target "/json?a=1" the logged query is "a=1"; without a question mark it stays
        // empty.
        size_t q = req.target.find('?');
        if (q != std::string::npos) logged.query = req.target.substr(q + 1);
        logged.body = req.body;
        for (const auto& [name, value] : req.headers)
            if (!IsConnectionNote(name)) logged.headers.emplace_back(name, value);
        log.Append(std::move(logged));
    }

    // httplib adds the socket's addresses to the request's headers; they are not what was sent.
    static bool IsConnectionNote(const std::string& name) {
        return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT";
    }

    // True when a fault answered (or will never answer) instead of the route.
    bool ApplyFaults(const httplib::Request& req, httplib::Response& res) {
        // Copied so that the mutex is free again before a delay or a hang. Holding it that long
        // would block SetFaults, SetCountry and every other request.
        Faults f;
        {
            std::lock_guard lock(settingsMutex);
            f = faults;
        }
        // rfind from position 0 is a prefix test: "/leaderboard" matches "/leaderboard/player",
        // and an empty prefix matches every path.
        if (!f.Any() || req.path.rfind(f.pathPrefix, 0) != 0) return false;
        // A delay combines with the faults below it: the request first waits, then hangs, is
        // redirected, gets the canned answer or goes on to its route.
        if (f.delayMs > 0 && !Sleep(f.delayMs)) return Closing(res);
        if (f.hang) {
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return Closing(res);
        }
        if (!f.redirect.empty()) {
            res.set_redirect(f.redirect);
            return true;
        }
        // With neither a status nor a body the delay was the whole fault, and the route still
        // answers. A body alone goes out with 200, a status alone with empty content.
        if (f.status == 0 && !f.body) return false;
        res.status = f.status != 0 ? f.status : 200;
        res.set_content(f.body.value_or(""), f.contentType);
        return true;
    }
    // Ends a request that Stop cut short. The result is true so that ApplyFaults can return it
    // directly as "answered".
    static bool Closing(httplib::Response& res) {
        res.status = 503;
        return true;
    }

    // The supporter routes and the cloud routes expect different tokens but read them from the
    // same header. On a mismatch the 401 is already written, so the caller only has to return.
    bool Authorized(const httplib::Request& req, httplib::Response& res, const std::string& token) {
        if (req.get_header_value("cloudToken") == token) return true;
        Fail(res, 401, "unauthorized");
        return false;
    }

    // With exceptions switched off, parse gives a discarded value for malformed text. Arrays and
    // bare values are refused too, because the handlers index the result by key and operator[]
    // with a string key throws on those. On nullopt the 400 is already written.
    static std::optional<json> Body(const httplib::Request& req, httplib::Response& res) {
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            Fail(res, 400, "the body is not a JSON object");
            return std::nullopt;
        }
        return body;
    }

    // ---- supporter ----
    void Feedback(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.supporter)) return;
        auto body = Body(req, res);
        if (!body) return;
        // operator[] on the mutable body inserts a null for an absent key, so a missing feedback
        // fails the is_object test below instead of throwing.
        const json& fb = (*body)["feedback"];
        if (!fb.is_object() || Str(fb, "content").empty()) return Fail(res, 400, "feedback.content is missing");
        // Only the content is required; the other fields are stored as "" or 0 when they are
        // absent.
        auto id = store.AddFeedback(Str(fb, "userId"), static_cast<int>(Int(fb, "type")), Str(fb, "gamePackageId"),
                                    Str(fb, "email"), Str(fb, "content"));
        if (!id) return Fail(res, 500, "the feedback could not be stored");
        Answer(res, 200, json{{"success", true}, {"id", *id}, {"message", "Thank you for your feedback!"}});
    }

    void FollowUs(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.supporter)) return;
        auto body = Body(req, res);
        if (!body) return;
        std::string device = Str(*body, "deviceId");
        std::string email = Str(*body, "email");
        if (device.empty() || email.empty()) return Fail(res, 400, "deviceId and email are needed");
        // Subscribing again is not an error: the store keeps one row per device and package and
        // replaces its email.
        if (!store.Subscribe(device, Str(*body, "gamePackageId"), email))
            return Fail(res, 500, "the subscription could not be stored");
        Answer(res, 200, json{{"success", true}, {"subscribed", true}});
    }

    void UserInformation(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.supporter)) return;
        // An unknown device still gets a 200, filled from the default Subscription that the store
        // returns when it finds no row.
        Subscription s = store.FindSubscription(req.get_param_value("deviceId"), req.get_param_value("gamePackageId"));
        Answer(res, 200, json{{"email", s.email}, {"subscribed", s.subscribed}});
    }

    // ---- leaderboard ----
    void Board(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.cloud)) return;
        std::string mode = req.get_param_value("gameModeName");
        if (mode.empty()) return Fail(res, 400, "gameModeName is missing");
        auto top = store.boards().TopJson(Leaderboard::BoardKey(req.get_param_value("gamePackageId"), mode));
        // TopJson supplies finished JSON text, so the answer is joined as a string rather than
        // parsed and dumped again. The mode's name is not echoed, only its number, so nothing here
        // needs escaping.
        res.set_content("{\"gameMode\":" + std::to_string(GameModeNumber(mode, 0)) + ",\"topPlayers\":" + *top + "}",
                        kJsonType);
    }

    void PostScore(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.cloud)) return;
        auto body = Body(req, res);
        if (!body) return;
        // A missing player becomes null, and Str then reads each of its fields as "". The check on
        // playerId below is what refuses such a request.
        const json& player = (*body)["player"];
        std::string mode = Str(*body, "gameModeName");
        BoardEntry entry{Str(player, "playerId"), Str(player, "name"), Str(player, "gamePackageId"),
                         static_cast<int>(Int(*body, "score"))};
        if (mode.empty() || entry.playerId.empty()) return Fail(res, 400, "gameModeName and player.playerId are needed");
        // The board is chosen by the package id inside player, whereas Board takes it from the
        // query. A score posted with package "x" is therefore listed only for gamePackageId=x and
        // the same mode name.
        if (!store.PostScore(entry.gamePackageId, mode, entry)) return Fail(res, 500, "the score could not be stored");
        int number = GameModeNumber(mode, static_cast<int>(Int(*body, "gameMode")));
        // Read after the post, so the answer reflects the board as updated.
        auto top = store.boards().TopJson(Leaderboard::BoardKey(entry.gamePackageId, mode));
        res.set_content("{\"gameMode\":" + std::to_string(number) + ",\"topPlayers\":" + *top + "}", kJsonType);
    }

    // ---- cloud banners ----
    void Banners(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.cloud)) return;
        // Read on each request, so an edited file takes effect without a restart. A missing file
        // counts as an empty collection, while a malformed one is a 500.
        auto text = ReadFile(DataFile("banners.json"));
        if (!text) return Answer(res, 200, json{{"banners", json::array()}, {"bannerOrders", json::array()}});
        json collection = json::parse(*text, nullptr, false);
        if (collection.is_discarded() || !collection.is_object()) return Fail(res, 500, "banners.json is not a JSON object");
        Answer(res, 200, collection);
    }

    void BannerClick(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.cloud)) return;
        auto body = Body(req, res);
        if (!body) return;
        std::string id = Str(*body, "bannerId");
        if (id.empty()) return Fail(res, 400, "bannerId is missing");
        // The prefix keeps clicks, views and hits of one id apart, since they share a single
        // counters table.
        store.Increment("banner-click:" + id);
        Answer(res, 200, json{{"success", true}});
    }

    void BannerView(const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res, tokens.cloud)) return;
        auto body = Body(req, res);
        if (!body) return;
        // The ids come as one comma-separated string: "a,,b" counts a view for a and one for b,
        // and a repeated id is counted each time. An absent list counts nothing and still
        // succeeds.
        std::stringstream ids(Str(*body, "rawBannerIds"));
        std::string id;
        while (std::getline(ids, id, ','))
            if (!id.empty()) store.Increment("banner-view:" + id);
        Answer(res, 200, json{{"success", true}});
    }

    // ---- legacy callback service and its backup host ----
    std::string LegacyList() const {
        // Used by both the callback and the backup route, so the two give the same list. The
        // file's text is passed on unparsed.
        auto text = ReadFile(DataFile("ads_master.json"));
        return text ? *text : "{\"list\":[]}";
    }

    // The credentials are the path segments captured by the route's pattern. matches[0] would be
    // the whole path, so the groups start at 1.
    void Callback(const httplib::Request& req, httplib::Response& res) {
        if (req.matches[1] != tokens.apiKey || req.matches[2] != tokens.credential || req.matches[3] != tokens.secret)
            return Fail(res, 401, "unauthorized");
        // Text that is not JSON gives a discarded value, which is not an object, so it falls
        // through to the plain-text answer rather than a 400.
        json body = json::parse(req.body, nullptr, false);
        if (body.is_object() && body.value("get_banner_ads", false) == true)
            return res.set_content(LegacyList(), kJsonType);
        // What the hosted service answers for a request no function of the game handles.
        res.set_content("No have function", "text/plain");
    }

    // ---- small public services ----
    static void Time(const httplib::Request& req, httplib::Response& res) {
        auto now = std::chrono::system_clock::now();
        std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm tm{};
        // gmtime_r fills the caller's own struct; gmtime would share one static buffer between the
        // worker threads.
        gmtime_r(&t, &tm);
        char date[48], clock[32], stamp[64];
        // tm counts months from 0 and years from 1900, so tm_mon 0 and tm_year 125 print as 01 and
        // 2025. This date puts the month first, unlike the stamp below.
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
        std::snprintf(clock, sizeof clock, "%02d:%02d", tm.tm_hour, tm.tm_min);
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
        // The fields are in UTC for every request; the timeZone parameter is only echoed.
        Answer(res, 200,
               json{{"year", tm.tm_year + 1900}, {"month", tm.tm_mon + 1}, {"day", tm.tm_mday}, {"hour", tm.tm_hour},
                    {"minute", tm.tm_min}, {"seconds", tm.tm_sec}, {"dateTime", stamp}, {"date", date},
                    {"time", clock}, {"timeZone", req.get_param_value("timeZone")}, {"utc", true}});
    }

    void Hit(const httplib::Request& req, httplib::Response& res) {
        // A GET here changes state. The pattern takes everything after "/hit/", slashes included,
        // so "/hit/a/b" raises the counter "hit:a/b" and answers with its new value.
        long long value = store.Increment("hit:" + req.matches[1].str());
        Answer(res, 200, json{{"value", value}});
    }

    void Geo(const httplib::Request&, httplib::Response& res) {
        std::string code;
        {
            std::lock_guard lock(settingsMutex);
            code = country;
        }
        // The failure also goes out with HTTP 200; a client has to read the status field to tell
        // the two apart.
        if (code.empty()) return Answer(res, 200, json{{"status", "fail"}, {"message", "reserved range"}});
        Answer(res, 200, json{{"status", "success"}, {"countryCode", code}, {"query", "127.0.0.1"}});
    }

    void Static(const httplib::Request& req, httplib::Response& res) {
        // Normalizing folds "a/../b" into "b". A path that climbs above its start keeps the ".."
        // as its first element, which is where the next check looks.
        fs::path relative = fs::path(req.matches[1].str()).lexically_normal();
        // An absolute path has to be refused because joining it with operator/ would drop the
        // static folder and use the path alone.
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
            return Fail(res, 404, "not found");
        fs::path file = options.dataDir / "static" / relative;
        auto bytes = ReadFile(file);
        // On Linux a directory can be opened as a stream, so a successful read does not prove that
        // the path is a file.
        if (!bytes || fs::is_directory(file)) return Fail(res, 404, "not found");
        res.set_content(std::move(*bytes), ContentTypeOf(file));
    }

    void Routes() {
        using R = const httplib::Request&;
        using S = httplib::Response&;
        server.Post("/supporter/feedback", Route([this](R q, S s) { Feedback(q, s); }));
        server.Post("/supporter/follow-us", Route([this](R q, S s) { FollowUs(q, s); }));
        server.Get("/supporter/user-information", Route([this](R q, S s) { UserInformation(q, s); }));
        // Paths are regular expressions matched against the whole path; "/?" accepts the address
        // with or without the closing slash.
        server.Get("/leaderboard/?", Route([this](R q, S s) { Board(q, s); }));
        server.Post("/leaderboard/player", Route([this](R q, S s) { PostScore(q, s); }));
        server.Get("/adsBanners/?", Route([this](R q, S s) { Banners(q, s); }));
        server.Post("/adsBanners/click", Route([this](R q, S s) { BannerClick(q, s); }));
        server.Post("/adsBanners/view", Route([this](R q, S s) { BannerView(q, s); }));
        server.Post(R"(/callback/([^/]+)/([^/]+)/([^/]+))", Route([this](R q, S s) { Callback(q, s); }));
        server.Get("/backup/ads_master.json", Route([this](R, S s) { s.set_content(LegacyList(), kJsonType); }));
        server.Get("/api/Time/current/zone", Route([](R q, S s) { Time(q, s); }));
        server.Get(R"(/hit/(.+))", Route([this](R q, S s) { Hit(q, s); }));
        server.Get("/json", Route([this](R q, S s) { Geo(q, s); }));
        server.Get(R"(/static/(.+))", Route([this](R q, S s) { Static(q, s); }));
        // Anything else is logged (and faulted) too, then answered 404.
        auto unknown = Route([](R, S s) { Fail(s, 404, "no such route"); });
        // httplib takes the first registered pattern that matches, so these must stay below the
        // specific routes. A route added after them would never be reached.
        server.Get(".*", unknown);
        server.Post(".*", unknown);
        server.Put(".*", unknown);
        server.Delete(".*", unknown);
    }
};

// Touches neither disk nor network; that waits for Start. The faults and the country are copied
// into live fields, which the setters change while the options keep their first values.
BackendServer::BackendServer(BackendOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->faults = impl_->options.faults;
    impl_->country = impl_->options.country;
}

BackendServer::~BackendServer() { Stop(); }

// Stops at the first step that fails, with the reason in `error`. No thread has been started by
// then, so a later Stop has nothing to do.
bool BackendServer::Start(std::string* error) {
    Impl& m = *impl_;
    std::error_code ec;
    // Creating "static" makes the data folder above it as well, and folders that already exist are
    // not an error.
    fs::create_directories(m.options.dataDir / "static", ec);
    if (ec) {
        if (error) *error = "cannot make the data folder " + m.options.dataDir.string() + ": " + ec.message();
        return false;
    }
    fs::path tokenFile = m.options.tokensFile.empty() ? m.options.dataDir / "tokens.json" : m.options.tokensFile;
    auto tokens = Tokens::LoadOrCreate(tokenFile, error);
    if (!tokens) return false;
    m.tokens = *tokens;
    if (!m.store.Open(m.options.dataDir / "backend.db", error)) return false;
    if (!m.log.Open(m.options.dataDir / "requests.jsonl", error)) return false;

    // Idle keep-alive connections hold a worker each: keep plenty of workers and let idle ones go soon.
    m.server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    m.server.set_keep_alive_max_count(100000);
    m.server.set_keep_alive_timeout(2);
    // Headers and body go out as separate writes; without this each answer waits on a delayed ACK.
    m.server.set_tcp_nodelay(true);
    m.Routes();
    // Binding is separate from listening so that a port already in use is reported to the caller,
    // and a port picked by the system is known before Start returns. Either failure comes out as
    // -1.
    m.port = m.options.port == 0 ? m.server.bind_to_any_port("127.0.0.1")
                                 : (m.server.bind_to_port("127.0.0.1", m.options.port) ? m.options.port : -1);
    if (m.port <= 0) {
        if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(m.options.port);
        return false;
    }
    // The loop below waits until the server runs, so the caller can send requests at once and a
    // Stop right after Start finds a running server to end.
    m.thread = std::thread([&m] { m.server.listen_after_bind(); });
    while (!m.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The flag must go up before the join: the listening thread waits for its workers on the way out,
// and a hung handler leaves its loop only when it sees the flag. After the join the thread is no
// longer joinable, so a second call, such as the destructor's, returns at once.
void BackendServer::Stop() {
    if (!impl_->thread.joinable()) return;
    impl_->stopping = true;
    impl_->server.stop();
    impl_->thread.join();
}

int BackendServer::port() const { return impl_->port; }
std::string BackendServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }
const Tokens& BackendServer::tokens() const { return impl_->tokens; }
const fs::path& BackendServer::dataDir() const { return impl_->options.dataDir; }
// Must name the same file that Start opens for the log.
fs::path BackendServer::requestLogPath() const { return impl_->options.dataDir / "requests.jsonl"; }
BackendStore& BackendServer::store() { return impl_->store; }

// A request that has already taken its copy in ApplyFaults finishes with the old faults; later
// ones see the new set.
void BackendServer::SetFaults(Faults faults) {
    std::lock_guard lock(impl_->settingsMutex);
    impl_->faults = std::move(faults);
}

void BackendServer::SetCountry(std::string countryCode) {
    std::lock_guard lock(impl_->settingsMutex);
    impl_->country = std::move(countryCode);
}

// Call it after a successful Start, which sets the port and the tokens. The result holds the
// tokens and legacy keys in plain text.
std::string BackendServer::OnlineJson() const {
    const std::string base = BaseUrl();
    const Tokens& t = impl_->tokens;
    // The json library reads a list made up of string-and-value pairs as an object, so these
    // nested braces give keys and values, not arrays.
    json online = {
        {"cloud",
         {{"supporter", base + "/supporter"},
          {"leaderboard", base + "/leaderboard"},
          {"adsBanners", base + "/adsBanners"},
          {"supporterToken", t.supporter},
          {"cloudToken", t.cloud}}},
        {"legacy",
         {{"callback", base},
          {"backup", base + "/backup"},
          {"apiKey", t.apiKey},
          {"credential", t.credential},
          {"secret", t.secret}}},
        {"time", base},
        {"geolocation", base},
        {"hitCounter", base}};
    return online.dump(2) + "\n";
}

}  // namespace backend
