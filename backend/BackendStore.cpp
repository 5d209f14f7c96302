/*
 * Keeps feedback, subscriptions, scores and counters in one SQLite database, and the leaderboards
 * in memory beside it. Open has to succeed before the other methods are used: it creates the
 * tables and fills the boards from the saved scores. After that each operation runs a single
 * statement under the mutex. A new score goes to the table first and to the boards only once it is
 * stored.
 */
#include "backend/BackendStore.h"

#include <sqlite3.h>

#include <chrono>

namespace backend {
namespace {

// One prepared statement for the length of a call.
class Statement {
public:
    // A failed prepare leaves stmt_ null, which Step turns into SQLITE_ERROR, so callers need to
    // check only the result of Step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    // Parameters are numbered from 1, while Text and Int count columns from 0. SQLITE_TRANSIENT
    // makes SQLite copy the text, so the string need not outlive the call.
    Statement& Bind(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, long long v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Text(int col) const {
        // A NULL column comes back as a null pointer, which std::string must not be built from; it
        // reads as "".
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    long long Int(int col) const { return sqlite3_column_int64(stmt_, col); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs at each Open, hence IF NOT EXISTS. The primary keys are also the targets of the ON CONFLICT
// clauses below; without a matching key those statements would not prepare.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT, type INTEGER,
  game_package_id TEXT, email TEXT, content TEXT, created_ms INTEGER);
CREATE TABLE IF NOT EXISTS subscriptions (device_id TEXT, game_package_id TEXT, email TEXT, subscribed INTEGER,
  PRIMARY KEY (device_id, game_package_id));
CREATE TABLE IF NOT EXISTS scores (game_package_id TEXT, game_mode_name TEXT, player_id TEXT, name TEXT,
  player_package_id TEXT, score INTEGER, PRIMARY KEY (game_package_id, game_mode_name, player_id));
CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER);
)";

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

BackendStore::~BackendStore() {
    if (db_) sqlite3_close(db_);
}

// SQLite allocates the message, so it is released with sqlite3_free, which accepts null.
bool BackendStore::Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : "sqlite error";
    sqlite3_free(message);
    return false;
}

bool BackendStore::Open(const std::filesystem::path& file, std::string* error) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. It carries the error text and has to be
        // closed, so the message is read first.
        if (error) *error = "cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error) || !Exec(kSchema, error)) {
        if (error) *error = file.string() + ": " + *error;
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    LoadScores();
    return true;
}

void BackendStore::LoadScores() {
    Statement q(db_, "SELECT game_package_id, game_mode_name, player_id, name, player_package_id, score FROM scores");
    while (q.Step() == SQLITE_ROW) {
        // Columns 2 to 5 fill the entry, while 0 and 1 form the board key. The order has to follow
        // the SELECT above.
        BoardEntry e{q.Text(2), q.Text(3), q.Text(4), static_cast<int>(q.Int(5))};
        boards_.Post(Leaderboard::BoardKey(q.Text(0), q.Text(1)), e);
    }
}

std::optional<std::string> BackendStore::AddFeedback(const std::string& userId, int type,
                                                     const std::string& gamePackageId, const std::string& email,
                                                     const std::string& content) {
    std::lock_guard lock(mutex_);
    Statement q(db_,
                "INSERT INTO feedback (user_id, type, game_package_id, email, content, created_ms) "
                "VALUES (?, ?, ?, ?, ?, ?)");
    q.Bind(1, userId).Bind(2, static_cast<long long>(type)).Bind(3, gamePackageId).Bind(4, email).Bind(5, content);
    q.Bind(6, NowMs());
    if (q.Step() != SQLITE_DONE) return std::nullopt;
    // Read under the same lock as the insert, because another thread's insert on this connection
    // would change the last row id.
    return "fb-" + std::to_string(sqlite3_last_insert_rowid(db_));
}

size_t BackendStore::FeedbackCount() {
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT COUNT(*) FROM feedback");
    return q.Step() == SQLITE_ROW ? static_cast<size_t>(q.Int(0)) : 0;
}

bool BackendStore::Subscribe(const std::string& deviceId, const std::string& gamePackageId,
                             const std::string& email) {
    std::lock_guard lock(mutex_);
    Statement q(db_,
                "INSERT INTO subscriptions (device_id, game_package_id, email, subscribed) VALUES (?, ?, ?, 1) "
                "ON CONFLICT (device_id, game_package_id) DO UPDATE SET email = excluded.email, subscribed = 1");
    q.Bind(1, deviceId).Bind(2, gamePackageId).Bind(3, email);
    // A statement that returns no rows ends with SQLITE_DONE, for a new row and for an update
    // alike.
    return q.Step() == SQLITE_DONE;
}

Subscription BackendStore::FindSubscription(const std::string& deviceId, const std::string& gamePackageId) {
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT email, subscribed FROM subscriptions WHERE device_id = ? AND game_package_id = ?");
    q.Bind(1, deviceId).Bind(2, gamePackageId);
    // No row gives a default Subscription, so a caller cannot tell a failed query from an unknown
    // device.
    if (q.Step() != SQLITE_ROW) return {};
    return {q.Text(0), q.Int(1) != 0};
}

bool BackendStore::PostScore(const std::string& gamePackageId, const std::string& gameModeName,
                             const BoardEntry& entry) {
    {
        std::lock_guard lock(mutex_);
        // MAX keeps the best score: with 900 stored, a post of 700 leaves 900, though the name and
        // the player's package still take the new values.
        Statement q(db_,
                    "INSERT INTO scores (game_package_id, game_mode_name, player_id, name, player_package_id, score) "
                    "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (game_package_id, game_mode_name, player_id) DO UPDATE "
                    "SET name = excluded.name, player_package_id = excluded.player_package_id, "
                    "score = MAX(score, excluded.score)");
        q.Bind(1, gamePackageId).Bind(2, gameModeName).Bind(3, entry.playerId).Bind(4, entry.name);
        q.Bind(5, entry.gamePackageId).Bind(6, static_cast<long long>(entry.score));
        if (q.Step() != SQLITE_DONE) return false;
    }
    boards_.Post(Leaderboard::BoardKey(gamePackageId, gameModeName), entry);
    return true;
}

// Creates the counter with `by` or adds to it, and gets the new total from the same statement: a
// counter at 4 raised by 1 returns 5. Because of RETURNING, success shows as SQLITE_ROW, not
// SQLITE_DONE. A failed write returns 0.
long long BackendStore::Increment(const std::string& counter, long long by) {
    std::lock_guard lock(mutex_);
    Statement q(db_,
                "INSERT INTO counters (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE "
                "SET value = value + excluded.value RETURNING value");
    q.Bind(1, counter).Bind(2, by);
    return q.Step() == SQLITE_ROW ? q.Int(0) : 0;
}

// An unknown counter reads as 0 and is not created.
long long BackendStore::Counter(const std::string& counter) {
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT value FROM counters WHERE name = ?");
    q.Bind(1, counter);
    return q.Step() == SQLITE_ROW ? q.Int(0) : 0;
}

}  // namespace backend
