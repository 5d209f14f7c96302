#pragma once
// The ranked boards in memory: one board per game package and game mode name, each player's best
// score on it. Reads take a shared lock and copy the board's ready-made top list, so many readers
// never wait on each other; a post takes the board's exclusive lock and rebuilds that list.
// BackendStore keeps the scores on disk and loads them back into this at start.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace backend {

struct BoardEntry {
    std::string playerId;
    std::string name;
    std::string gamePackageId;
    int score = 0;
};

class Leaderboard {
public:
    static constexpr size_t kTopCount = 100;

    // The player's best on the board becomes `entry.score` when it is higher (or the player is
    // new); the name follows the latest post either way. True when the stored score changed.
    bool Post(const std::string& board, const BoardEntry& entry);
    // The top players, highest first, as a JSON array text (kept ready between posts).
    std::shared_ptr<const std::string> TopJson(const std::string& board) const;
    std::vector<BoardEntry> Top(const std::string& board, size_t count = kTopCount) const;
    size_t PlayerCount(const std::string& board) const;

    static std::string BoardKey(const std::string& gamePackageId, const std::string& gameModeName) {
        return gamePackageId + "\n" + gameModeName;
    }

private:
    struct Board {
        mutable std::shared_mutex mutex;
        std::unordered_map<std::string, BoardEntry> players;
        std::unordered_map<std::string, uint64_t> order;         // player -> sequence of its best
        std::set<std::tuple<int, uint64_t, std::string>> ranked;  // (-score, sequence, player)
        std::shared_ptr<const std::string> topJson;
        uint64_t sequence = 0;
    };
    Board* Find(const std::string& board) const;
    Board& FindOrMake(const std::string& board);
    static std::shared_ptr<const std::string> BuildTopJson(const Board& b);

    mutable std::shared_mutex boardsMutex_;
    std::map<std::string, std::unique_ptr<Board>> boards_;
};

}  // namespace backend
