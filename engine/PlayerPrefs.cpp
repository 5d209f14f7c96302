#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

enum class Kind : int { Int = 0, Float = 1, String = 2 };
using Stored = std::variant<int, float, std::string>;

// Lets the map be searched by a string_view without making a std::string of it.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};

struct Store {
    sqlite3* db = nullptr;
    fs::path file;
    std::unordered_map<std::string, Stored, KeyHash, std::equal_to<>> values;
    std::unordered_set<std::string> dirty;
    std::unordered_set<std::string> deleted;
    bool clearAll = false;
    double lastCommit = 0;
    bool warnedMemoryOnly = false;
    bool commitFailing = false;
};

Store& S() {
    static Store* s = new Store();
    return *s;
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Debug::LogError(std::string("Preferences database: ") + (err ? err : "error") + " in: " + sql);
        sqlite3_free(err);
        return false;
    }
    return true;
}

void CloseDb() {
    if (S().db) sqlite3_close(S().db);
    S().db = nullptr;
}

// Reads the database into memory; false when it is not a readable preference database.
bool LoadAll(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;
    if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"))
        return false;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        switch (static_cast<Kind>(sqlite3_column_int(q, 1))) {
            case Kind::Int: S().values[key] = sqlite3_column_int(q, 2); break;
            case Kind::Float: S().values[key] = static_cast<float>(sqlite3_column_double(q, 2)); break;
            case Kind::String: {
                const unsigned char* t = sqlite3_column_text(q, 2);
                S().values[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
                break;
            }
        }
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE;
}

bool TryOpen(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (db) sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    S().values.clear();
    // WAL with NORMAL sync: a commit is cheap and survives a crash of the game.
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") || !LoadAll(db)) {
        sqlite3_close(db);
        S().values.clear();
        return false;
    }
    S().db = db;
    return true;
}

void MoveAside(const fs::path& file) {
    std::string aside = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path extra = file.string() + suffix;
        if (fs::exists(extra, ec)) fs::rename(extra, aside + suffix, ec);
    }
    Debug::LogError("Preferences database " + file.string() + " could not be read; it was moved to " + aside +
                    " and a new one was started");
}

}  // namespace

void PlayerPrefs::Open(const fs::path& file) {
    Close();
    S() = Store{};
    S().file = file;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (TryOpen(file)) return;
    if (fs::exists(file, ec)) {
        MoveAside(file);
        if (TryOpen(file)) return;
    }
    Debug::LogError("Preferences cannot be stored in " + file.string() + "; this run keeps them in memory only");
    S().warnedMemoryOnly = true;
}

void PlayerPrefs::Close() {
    if (S().db) Save();
    CloseDb();
}

bool PlayerPrefs::persistent() { return S().db != nullptr; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

namespace {
void Put(const std::string& key, Stored value) {
    S().values[key] = std::move(value);
    S().dirty.insert(key);
    S().deleted.erase(key);
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (S().values.erase(key) == 0) return;
    S().dirty.erase(key);
    S().deleted.insert(key);
}

void PlayerPrefs::DeleteAll() {
    S().values.clear();
    S().dirty.clear();
    S().deleted.clear();
    S().clearAll = true;
}

bool PlayerPrefs::HasPendingWrites() { return S().clearAll || !S().dirty.empty() || !S().deleted.empty(); }

void PlayerPrefs::Save() {
    Store& s = S();
    if (!HasPendingWrites()) return;
    if (!s.db) return;  // memory only: already logged when opening
    if (!Exec(s.db, "BEGIN IMMEDIATE")) return;
    bool ok = true;
    if (s.clearAll) ok = Exec(s.db, "DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1, &put,
                                  nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (const std::string& key : s.dirty) {
        if (!ok) break;
        auto it = s.values.find(key);
        if (it == s.values.end()) continue;
        sqlite3_bind_text(put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int>(&it->second)) {
            sqlite3_bind_int(put, 2, static_cast<int>(Kind::Int));
            sqlite3_bind_int(put, 3, *i);
        } else if (auto* f = std::get_if<float>(&it->second)) {
            sqlite3_bind_int(put, 2, static_cast<int>(Kind::Float));
            sqlite3_bind_double(put, 3, *f);
        } else {
            const auto& t = std::get<std::string>(it->second);
            sqlite3_bind_int(put, 2, static_cast<int>(Kind::String));
            sqlite3_bind_text(put, 3, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    }
    for (const std::string& key : s.deleted) {
        if (!ok) break;
        sqlite3_bind_text(del, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(del) == SQLITE_DONE;
        sqlite3_reset(del);
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && Exec(s.db, "COMMIT")) {
        s.dirty.clear();
        s.deleted.clear();
        s.clearAll = false;
        s.commitFailing = false;
    } else {
        Exec(s.db, "ROLLBACK");
        if (s.commitFailing) return;  // said once; keep trying quietly
        s.commitFailing = true;
        Debug::LogError("Preferences could not be committed: " + std::string(sqlite3_errmsg(s.db)) +
                        "; they stay in memory and are tried again");
    }
}

void PlayerPrefs::Tick(double realtime) {
    if (realtime - S().lastCommit < kCommitInterval) return;
    S().lastCommit = realtime;
    Save();
}

}  // namespace engine
