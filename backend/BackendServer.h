#pragma once
// tapline's own backend: a small HTTP server on 127.0.0.1 that answers every route the game's
// online services call (docs/backend.md lists them), keeps its state in a data folder and logs
// each request as a JSON line. `tapline-backend` runs one; tests and the load benchmark start one
// in process (tests/support/BackendFixture.h).
//
// Data folder:
//   tokens.json      the secrets it accepts (made with random values when missing)
//   backend.db       feedback, subscriptions, scores, counters (SQLite)
//   requests.jsonl   the request log
//   banners.json     the cloud banner collection it serves ({"banners": [...]}), optional
//   ads_master.json  the legacy banner list ({"list": [...]}), optional
//   static/          pictures and files served under /static/
//
// Thread rules: Start and Stop from one thread; the setters may be called while it serves.

#include <filesystem>
#include <memory>
#include <string>

#include "backend/Faults.h"
#include "backend/Tokens.h"

namespace backend {

struct BackendOptions {
    std::filesystem::path dataDir;
    int port = 0;                       // 0: the system picks a free one
    std::filesystem::path tokensFile;   // empty: dataDir / "tokens.json"
    std::string country = "US";         // what the geolocation route answers; "" answers a failure
    Faults faults;
};

class BackendServer {
public:
    explicit BackendServer(BackendOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Opens the data folder and starts serving; false and `error` when it cannot.
    bool Start(std::string* error);
    // Stops serving; hanging requests are let go first. Safe to call twice.
    void Stop();

    int port() const;
    std::string BaseUrl() const;  // http://127.0.0.1:<port>
    const Tokens& tokens() const;
    const std::filesystem::path& dataDir() const;
    std::filesystem::path requestLogPath() const;

    void SetFaults(Faults faults);
    void SetCountry(std::string countryCode);

    // The game's online.json for this server: every base address, token and legacy key.
    std::string OnlineJson() const;

    // Read access for tests and the benchmark.
    class BackendStore& store();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
