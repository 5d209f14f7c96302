// A bounded load test of tapline's backend on loopback: a fixed number of leaderboard reads and of
// score posts from several keep-alive clients at once, with the rate and the p50 and p99 latency
// of each. After the storm of posts every player's best post must be on the board: nothing lost.
// Target on this machine: at least 5,000 reads a second with p99 under 10 ms.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>
#include <vector>

#include "backend/BackendServer.h"

namespace {

// Stands up a real server on a temporary folder, drives it over HTTP from kClients threads through
// Storm, and passes the latencies and wall time to Report, which turns them into counters and the
// iteration's time. The read benchmark shares one seeded server across its iterations. The post
// benchmark takes a new one each time, then works out every player's best score locally and
// compares it with the board.
constexpr int kClients = 8;
constexpr int kReadsPerClient = 2500;  // 20,000 reads
constexpr int kPostsPerClient = 500;   // 4,000 posts
// A post's index modulo this picks the player, so of 500 posts players 0 to 3 get 63 each and
// players 4 to 7 get 62.
constexpr int kPlayersPerClient = 8;   // 64 players, each posting many times
constexpr const char* kPackage = "com.tapline.game";

struct Backend {
    // The process id keeps two runs at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tapline-backend-bench-" + std::to_string(::getpid()));
    std::unique_ptr<backend::BackendServer> server;
    Backend() {
        std::filesystem::remove_all(dir);
        backend::BackendOptions options;
        options.dataDir = dir;
        server = std::make_unique<backend::BackendServer>(options);
        std::string error;
        if (!server->Start(&error)) throw std::runtime_error(error);
    }
    ~Backend() {
        // The server is stopped before its data folder is removed.
        server->Stop();
        std::filesystem::remove_all(dir);
    }
};

std::string PostBody(const std::string& mode, const std::string& player, int score) {
    return nlohmann::json{{"gameModeName", mode},
                          {"gameMode", 1},
                          {"player", {{"name", "Player " + player}, {"playerId", player}, {"gamePackageId", kPackage}}},
                          {"score", score}}
        .dump();
}

// Runs `perClient` requests on each of kClients keep-alive clients at once; answers every
// request's latency in milliseconds and the number that failed.
template <class Send>
std::pair<std::vector<double>, int> Storm(Backend& b, int perClient, Send send) {
    // Sized before any thread starts and never resized, so each thread can append to its own
    // element without a lock.
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // The client index is captured by value because the loop changes it; the references stay
        // valid because the threads are joined before Storm returns.
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", b.server->port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);  // as the game's libcurl does: a body never waits on a delayed ACK
            httplib::Headers headers = {{"cloudToken", b.server->tokens().cloud}};
            latencies[c].reserve(perClient);
            for (int i = 0; i < perClient; ++i) {
                auto start = std::chrono::steady_clock::now();
                // Whatever send does is inside the timed span, so a post's latency includes
                // building its JSON body.
                auto result = send(client, headers, c, i);
                latencies[c].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                // An empty result means no response came, so it is tested before the status is
                // read. A failed request still leaves its latency in the list.
                if (!result || result->status != 200) ++failed;
            }
        });
    }
    for (auto& t : clients) t.join();
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    return {all, failed.load()};
}

void Report(benchmark::State& state, std::vector<double> latencies, double seconds, int failed) {
    std::sort(latencies.begin(), latencies.end());
    // Takes the sorted value at the rounded-down rank: for 20,000 latencies p99 is index 19,799.
    // The list must not be empty, or size() - 1 wraps around.
    auto at = [&](double q) { return latencies[static_cast<size_t>(q * (latencies.size() - 1))]; };
    state.counters["per_s"] = benchmark::Counter(static_cast<double>(latencies.size()) / seconds);
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["failed"] = failed;
    state.SetIterationTime(seconds);
    if (failed > 0) state.SkipWithError("some requests failed");
}

void BM_LeaderboardReads(benchmark::State& state) {
    Backend b;
    httplib::Client seed("127.0.0.1", b.server->port());
    // Gives the reads a populated board, with scores from 1000 to 1693, before timing starts.
    for (int p = 0; p < 100; ++p)
        seed.Post("/leaderboard/player", {{"cloudToken", b.server->tokens().cloud}},
                  PostBody("StoryMode", "seed" + std::to_string(p), 1000 + p * 7), "application/json");
    const std::string path = std::string("/leaderboard/?os=android&deviceId=bench&gamePackageId=") + kPackage +
                             "&gameModeName=StoryMode";
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto [latencies, failed] = Storm(b, kReadsPerClient, [&](httplib::Client& c, const httplib::Headers& h, int, int) {
            return c.Get(path, h);
        });
        Report(state, std::move(latencies),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), failed);
    }
}

void BM_ScorePostStorm(benchmark::State& state) {
    for (auto _ : state) {
        // A new server for each iteration, so scores from an earlier one cannot stand in for a
        // post lost in this one.
        Backend b;
        // Player (client, k) posts scores that rise and fall; its best is what must stay.
        auto score = [](int client, int i) { return (i * 37 + client * 11) % 5000 + i; };
        auto player = [](int client, int i) { return "p" + std::to_string(client) + "-" + std::to_string(i % kPlayersPerClient); };
        auto start = std::chrono::steady_clock::now();
        auto [latencies, failed] =
            Storm(b, kPostsPerClient, [&](httplib::Client& c, const httplib::Headers& h, int client, int i) {
                return c.Post("/leaderboard/player", h, PostBody("FreePlay", player(client, i), score(client, i)),
                              "application/json");
            });
        // Taken before the board is checked, so the check does not count towards the rate.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Report(state, std::move(latencies), seconds, failed);

        // Built from the same two functions as the posts. Player p0-7, for example, peaks at 5162
        // on post 399 but ends with 3810 on post 495, so a board keeping the latest score would
        // fail.
        std::map<std::string, int> best;
        for (int c = 0; c < kClients; ++c)
            for (int i = 0; i < kPostsPerClient; ++i) best[player(c, i)] = std::max(best[player(c, i)], score(c, i));
        httplib::Client reader("127.0.0.1", b.server->port());
        auto board = reader.Get(std::string("/leaderboard/?gamePackageId=") + kPackage + "&gameModeName=FreePlay",
                                {{"cloudToken", b.server->tokens().cloud}});
        // Starts with every player counted as lost and drops by one per exact match, so a failed
        // read, a missing player or a different score all leave it above zero.
        int lost = static_cast<int>(best.size());
        if (board) {
            const nlohmann::json answer = nlohmann::json::parse(board->body, nullptr, false);
            for (const auto& p : answer["topPlayers"]) {
                auto it = best.find(p["playerId"].get<std::string>());
                if (it != best.end() && it->second == p["score"].get<int>()) --lost;
            }
        }
        state.counters["players"] = static_cast<double>(best.size());
        state.counters["lost"] = lost;
        if (lost != 0) state.SkipWithError("a player's best post is not on the board");
    }
}

}  // namespace

// One iteration is already thousands of requests, and manual time makes the library use the
// seconds set in Report, leaving out setup.
BENCHMARK(BM_LeaderboardReads)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScorePostStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
