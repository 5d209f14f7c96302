#pragma once
// What the backend keeps across restarts, in one SQLite file of its data folder (WAL, synchronous
// NORMAL: a commit survives the process being killed). Feedback, e-mail subscriptions, leaderboard
// scores (also held ranked in memory, see Leaderboard) and named counters (hits, banner clicks and
// views). Every call is safe from any server thread; writes are one statement each.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "backend/Leaderboard.h"

struct sqlite3;

namespace backend {

struct Subscription {
    std::string email;
    bool subscribed = false;
};

class BackendStore {
public:
    BackendStore() = default;
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // Opens (or makes) `file` and loads the scores into the boards; false and `error` when the
    // file cannot be opened or is not a database of ours.
    bool Open(const std::filesystem::path& file, std::string* error);

    // The new feedback's id.
    std::optional<std::string> AddFeedback(const std::string& userId, int type, const std::string& gamePackageId,
                                           const std::string& email, const std::string& content);
    size_t FeedbackCount();
    bool Subscribe(const std::string& deviceId, const std::string& gamePackageId, const std::string& email);
    Subscription FindSubscription(const std::string& deviceId, const std::string& gamePackageId);

    // Stores the post and ranks it; false when the database refused the write (nothing ranked).
    bool PostScore(const std::string& gamePackageId, const std::string& gameModeName, const BoardEntry& entry);
    const Leaderboard& boards() const { return boards_; }

    // Adds `by` to the counter and answers the new value (0 when the write failed).
    long long Increment(const std::string& counter, long long by = 1);
    long long Counter(const std::string& counter);

private:
    bool Exec(const char* sql, std::string* error);
    void LoadScores();

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    Leaderboard boards_;
};

}  // namespace backend
