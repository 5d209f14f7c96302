#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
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

// Why a database could not be used: only real damage moves it aside; any other reason (no
// permission, a read-only folder, a full disk, a lock) keeps the file as it is.
enum class Failure { None, Damaged, Unavailable };

struct Attempt {
    Failure failure = Failure::None;
    std::string why;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// The database's own message and, where the system said why, the system's reason.
Attempt Fail(sqlite3* db, int code) {
    Attempt a;
    a.failure = IsDamage(code) ? Failure::Damaged : Failure::Unavailable;
    a.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (int os = db ? sqlite3_system_errno(db) : 0; os != 0 && a.failure != Failure::Damaged)
        a.why += std::string(" (") + std::strerror(os) + ")";
    return a;
}

// Runs one statement; answers the failure it met.
Attempt Run(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Attempt{} : Fail(db, rc);
}

// Reads the table into memory. A database that reads but fails its check, or holds a table of
// another shape, is damage for our purposes: it cannot hold our values.
Attempt LoadAll(sqlite3* db, bool createTable) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc);
    rc = sqlite3_step(check);
    const bool sound = rc == SQLITE_ROW &&
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    Attempt failed = rc == SQLITE_ROW ? Attempt{Failure::Damaged, "its integrity check failed"} : Fail(db, rc);
    sqlite3_finalize(check);
    if (!sound) return failed;
    if (createTable) {
        Attempt a = Run(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
        if (a.failure != Failure::None) return a;
    }
    sqlite3_stmt* q = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
        Attempt a = Fail(db, rc);
        if ((rc & 0xff) == SQLITE_ERROR) a.failure = Failure::Damaged;  // no such table or column
        return a;
    }
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(q, 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "");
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
    Attempt done = rc == SQLITE_DONE ? Attempt{} : Fail(db, rc);
    sqlite3_finalize(q);
    return done;
}

// What the system says against writing the database, as the effective user the open ran as;
// empty when nothing does.
std::string WhyNotWritable(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return std::string("the file cannot be written: ") + std::strerror(errno);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        return std::string("its folder cannot be written: ") + std::strerror(errno);
    return {};
}

// Opens the database for the run, made when missing, and reads it.
Attempt OpenForWriting(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Attempt a = Fail(db, rc);
        sqlite3_close(db);
        return a;
    }
    // SQLite quietly opens a file it may not write read-only; a store that cannot commit is not
    // the store of this run.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        const std::string why = WhyNotWritable(file);
        return {Failure::Unavailable, why.empty() ? "it opens read-only" : why};
    }
    sqlite3_busy_timeout(db, 2000);
    S().values.clear();
    // WAL with NORMAL sync: a commit is cheap and survives a crash of the game.
    Attempt a = Run(db, "PRAGMA journal_mode=WAL");
    if (a.failure == Failure::None) a = Run(db, "PRAGMA synchronous=NORMAL");
    if (a.failure == Failure::None) a = LoadAll(db, true);
    if (a.failure != Failure::None) {
        sqlite3_close(db);
        S().values.clear();
        // The journal files beside the database need the folder too.
        if (a.failure == Failure::Unavailable)
            if (std::string why = WhyNotWritable(file); !why.empty()) a.why += "; " + why;
        return a;
    }
    S().db = db;
    return {};
}

// "file:" address of a path, for the read-only options below.
std::string FileUri(const fs::path& file, const char* options) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            static const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + options;
}

// Reads a database this run cannot write, into memory, and closes it. A WAL database in a
// read-only folder cannot make its shared-memory file; then it is read as it stands on disk.
Attempt ReadOnly(const fs::path& file) {
    Attempt last;
    for (const char* options : {"mode=ro", "mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(FileUri(file, options).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        S().values.clear();
        last = rc == SQLITE_OK ? LoadAll(db, false) : Fail(db, rc);
        sqlite3_close(db);
        if (last.failure == Failure::None) return last;
    }
    S().values.clear();
    return last;
}

// Moves a damaged database (with its journal files) aside; false, with the reason, when the
// database itself could not be moved.
bool MoveAside(const fs::path& file, std::string& aside, std::string& why) {
    aside = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path extra = file.string() + suffix;
        std::error_code extraEc;
        if (fs::exists(extra, extraEc)) fs::rename(extra, aside + suffix, extraEc);
    }
    return true;
}

void MemoryOnly(const std::string& line) {
    Debug::LogError(line);
    S().warnedMemoryOnly = true;
}

void OpenAfterDamage(const fs::path& file, const std::string& damage);

// A database that is there but cannot be the store of this run: its values are read if they can
// be, and the file is left as it is, unless reading shows it damaged.
void KeepAndRead(const fs::path& file, const std::string& why) {
    Attempt read = ReadOnly(file);
    if (read.failure == Failure::Damaged) return OpenAfterDamage(file, read.why);
    if (read.failure == Failure::None) {
        MemoryOnly("Preferences database " + file.string() + " cannot be written (" + why + "); its " +
                   std::to_string(S().values.size()) +
                   " values are read, the file is kept as it is and changes this run stay in memory only");
        return;
    }
    MemoryOnly("Preferences database " + file.string() + " cannot be opened (" + why + "; reading it: " + read.why +
               "); the file is kept as it is and this run keeps preferences in memory only");
}

void OpenAfterDamage(const fs::path& file, const std::string& damage) {
    std::string aside, why;
    if (!MoveAside(file, aside, why)) {
        MemoryOnly("Preferences database " + file.string() + " is damaged (" + damage +
                   ") and could not be moved aside (" + why +
                   "); it is kept as it is and this run keeps preferences in memory only");
        return;
    }
    Attempt fresh = OpenForWriting(file);
    if (fresh.failure == Failure::None) {
        Debug::LogError("Preferences database " + file.string() + " is damaged (" + damage + "); it was moved to " +
                        aside + " and a new one was started");
        return;
    }
    MemoryOnly("Preferences database " + file.string() + " is damaged (" + damage + "); it was moved to " + aside +
               ", but a new one cannot be made (" + fresh.why + "); this run keeps preferences in memory only");
}

}  // namespace

void PlayerPrefs::Open(const fs::path& file) {
    Close();
    S() = Store{};
    S().file = file;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    Attempt first = OpenForWriting(file);
    if (first.failure == Failure::None) return;
    const bool present = fs::exists(file, ec);
    if (present && first.failure == Failure::Damaged) return OpenAfterDamage(file, first.why);
    if (present) return KeepAndRead(file, first.why);
    MemoryOnly("Preferences cannot be stored in " + file.string() + " (" + first.why +
               "); this run keeps them in memory only");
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
