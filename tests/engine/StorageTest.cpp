// Preferences on SQLite, confined paths, atomic writes and the files of the data folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The base fixture supplies a running engine, its dataDir and the captured logs that the tests
// below use.
class StorageTest : public testing_support::EngineTest {
protected:
    // Starts the engine on another data folder, as the game does on its command line.
    static bool StartOn(const fs::path& folder, bool openLogFile = false) {
        // The engine is reached through static calls, so one run has to end before another can
        // begin on a different folder.
        engine::Engine::Shutdown();
        EngineConfig config;
        config.dataDir = folder;
        config.openLogFile = openLogFile;
        // False tells that the folder could not be used, but preferences may still work in memory,
        // as UnwritableDataFolderRunsInMemory checks.
        return Engine::Init(std::move(config));
    }
};

// Root may write into any folder, so while one of these lives a test that runs as root (as CI
// does) acts as the unprivileged "nobody" and meets permissions as a player would.
class AsUnprivilegedUser {
public:
    // The group goes first: once the effective user is no longer root, the process has lost the
    // right to take on a foreign group. If the group change fails, the user change is not tried.
    AsUnprivilegedUser() {
        if (::geteuid() != 0) return;
        gid_ = ::setegid(kNobody) == 0;
        uid_ = gid_ && ::seteuid(kNobody) == 0;
    }
    // Undoes the steps in reverse, so root's rights are back before the group is changed. Only the
    // effective ids were altered, so the real user id is still 0 and the way back is open.
    ~AsUnprivilegedUser() {
        if (uid_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        if (gid_) {
            EXPECT_EQ(::setegid(0), 0);
        }
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;
    // Asks the system rather than the flags, so it is also true for an ordinary user, for whom the
    // constructor changed nothing.
    bool ok() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool gid_ = false, uid_ = false;
};

// The placeholder lets a missing or unreadable file show up as a failed comparison, where
// dereferencing an empty optional would be undefined.
std::string ReadText(const fs::path& path) { return Files::ReadAll(path).value_or("<missing>"); }

// Looks at the folder itself, not below it. With a start position of 0, rfind can match only at
// the front of the name, and each match adds 1.
int CountStartingWith(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder)) n += e.path().filename().string().rfind(prefix, 0) == 0;
    return n;
}

TEST_F(StorageTest, TypedValuesSurviveSaveAndRestart) {
    PlayerPrefs::SetInt("i", 42);
    PlayerPrefs::SetFloat("f", 0.25f);
    PlayerPrefs::SetString("s", "xin chào");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::Save();
    // Comes after Save, so the deletion is still pending when Restart begins; if the shutdown
    // dropped pending writes, the saved 1 would be back.
    PlayerPrefs::DeleteKey("gone");
    Restart();  // a normal quit commits what is pending
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "xin chào");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A key read as another type answers the default, as the store always has.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
}

TEST_F(StorageTest, TheFrameLoopCommitsOnATimer) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_TRUE(PlayerPrefs::HasPendingWrites());
    // The extra tenth of a second carries the frames past the interval, and Save is not called, so
    // the frame loop must have cleared the pending write.
    StepSeconds(PlayerPrefs::kCommitInterval + 0.1);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
}

TEST_F(StorageTest, ACorruptDatabaseIsMovedAsideAndLogged) {
    PlayerPrefs::SetInt("k", 5);
    // The database has to be closed before it is overwritten, or the running engine could still
    // write to it.
    engine::Engine::Shutdown();
    {
        std::ofstream out(dataDir / "prefs.db", std::ios::binary | std::ios::trunc);
        out << std::string(4096, 'x');
    }
    Restart();
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "moved to"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    bool asideKept = false;
    for (auto& e : fs::directory_iterator(dataDir))
        if (e.path().filename().string().find("prefs.db.corrupt-") == 0) asideKept = true;
    EXPECT_TRUE(asideKept) << "the damaged file is kept for inspection";
    PlayerPrefs::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1) << "the new database works";
}

TEST(FilesTest, ConfinesRelativePaths) {
    struct Case {
        const char* path;
        bool ok;
    };
    // Climbing is judged on the whole path: a/../../x goes into a, back to the root and then above
    // it, so it is refused. A backslash is refused even though Linux allows it in a file name.
    for (Case c : {Case{"a/b.txt", true}, Case{"../x", false}, Case{"a/../../x", false}, Case{"/etc/passwd", false},
                   Case{"", false}, Case{"a\\b", false}, Case{"./a", true}}) {
        EXPECT_EQ(Files::Confine("/tmp/root", c.path).has_value(), c.ok) << c.path;
    }
}

TEST(FilesTest, AtomicWriteReplacesWholeFiles) {
    testing_support::TempFolder dir;
    fs::path file = dir.path() / "sub" / "save.dat";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    ASSERT_TRUE(Files::WriteAtomic(file, "second, longer"));
    EXPECT_EQ(*Files::ReadAll(file), "second, longer");
    int leftovers = 0;
    for (auto& e : fs::directory_iterator(file.parent_path())) leftovers += e.path() != file;
    EXPECT_EQ(leftovers, 0);
}

TEST_F(StorageTest, UnwritableDataFolderRunsInMemory) {
    // Not even root can make a folder below a plain file.
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "file") << "x";
    EXPECT_FALSE(StartOn(dir.path() / "file" / "data"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "The data folder cannot be written"));
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_FALSE(PlayerPrefs::persistent());
}

TEST_F(StorageTest, OnlyADamagedDatabaseIsMovedAsideAndTheLogSaysTheTrueReason) {
    // The modes are put on the file and its folder after a first run has stored 5; valueRead says
    // whether that 5 is still seen. Renaming needs write permission on the folder, not the file,
    // which is why the damaged file under 0555 has to stay.
    struct Case {
        const char* what;
        bool damaged;
        mode_t fileMode, folderMode;
        bool valueRead, movedAside;
        const char* line;
    };
    const Case cases[] = {
        {"a sound file in a read-only folder", false, 0666, 0555, true, false, "its folder cannot be written"},
        {"a sound file that may not be written", false, 0444, 0777, true, false, "the file cannot be written"},
        {"a sound file that may not be read", false, 0000, 0777, false, false, "Permission denied"},
        {"a damaged file in a read-only folder", true, 0644, 0555, false, false, "could not be moved aside"},
        {"a damaged file in a writable folder", true, 0666, 0777, false, true, "it was moved to"},
    };
    testing_support::TempFolder top;
    ::chmod(top.path().c_str(), 0755);  // the unprivileged user passes through
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = top.path() / std::to_string(row++);
        ASSERT_TRUE(StartOn(folder));
        PlayerPrefs::SetInt("k", 5);
        engine::Engine::Shutdown();
        const fs::path db = folder / "prefs.db";
        if (c.damaged) std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
        const std::string before = ReadText(db);
        ::chmod(db.c_str(), c.fileMode);
        ::chmod(folder.c_str(), c.folderMode);
        logs->Clear();
        {
            // Lives until the end of the block, so opening, reading and shutting down all happen
            // without root's rights, which would pass over the modes.
            AsUnprivilegedUser nobody;
            ASSERT_TRUE(nobody.ok());
            StartOn(folder);
            EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.valueRead ? 5 : -1);
            EXPECT_EQ(PlayerPrefs::persistent(), c.movedAside) << "only a fresh database takes writes";
            engine::Engine::Shutdown();
        }
        ::chmod(folder.c_str(), 0755);
        EXPECT_TRUE(logs->Contains(LogLevel::Error, c.line));
        EXPECT_EQ(CountStartingWith(folder, "prefs.db.corrupt-"), c.movedAside ? 1 : 0);
        EXPECT_EQ(logs->Contains("moved to"), c.movedAside) << "a rename that failed is never told as done";
        if (!c.movedAside) {
            EXPECT_EQ(ReadText(db), before) << "the file is kept as it was";
        }
    }
}

TEST_F(StorageTest, TemporariesOfCutShortSavesAreRemovedAtTheNextStart) {
    const std::string dead = std::to_string(2147483000);  // above any process id the system gives
    const std::string own = std::to_string(::getpid());
    testing_support::TempFolder outside;
    std::ofstream(outside.path() / ("theirs.json.tmp-" + dead)) << "x";
    fs::create_directories(dataDir / "saves");
    fs::create_symlink(outside.path(), dataDir / "linked");
    struct Case {
        std::string name;
        bool removed;
    };
    // A file goes only if its name ends in .tmp- and a process id, and that process is gone or is
    // this one. Process 1 runs as long as the system does; 12ab is not a number, notes.tmp- has
    // none, and tmp-123 lacks the leading dot.
    const Case cases[] = {
        {"progress.json.tmp-" + dead, true},
        {"saves/slot.dat.tmp-" + dead, true},
        {"shot.png.tmp-" + own, true},  // an earlier process of this id: nothing is written before the clean
        {"live.json.tmp-1", false},     // a writer that still runs
        {"progress.json", false},
        {"notes.tmp-12ab", false},
        {"notes.tmp-", false},
        {"tmp-123", false},
    };
    for (const Case& c : cases) std::ofstream(dataDir / c.name) << "x";
    Restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(dataDir / c.name), !c.removed);
    }
    EXPECT_TRUE(fs::exists(outside.path() / ("theirs.json.tmp-" + dead))) << "a linked folder is not followed";
    // Three rows are marked removed; a file taken through the link would make it four.
    EXPECT_TRUE(logs->Contains(LogLevel::Info, "Removed 3 temporary file(s)"));
}

TEST_F(StorageTest, TheLogFileIsNeverOpenedThroughALinkOrAsAnythingButAPlainFile) {
    testing_support::TempFolder outside;
    const fs::path target = outside.path() / "target.txt";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* line;
    };
    // The link inside the folder is refused like the one leading out, so where it points does not
    // matter. Opening a pipe for writing normally blocks while it has no reader, so that row would
    // also catch a start that hangs.
    const Case cases[] = {
        {"a link out of the folder", [&](const fs::path& log) { fs::create_symlink(target, log); },
         "is a symbolic link, which is not followed"},
        {"a link inside the folder",
         [](const fs::path& log) { fs::create_symlink(log.parent_path() / "other", log); },
         "is a symbolic link, which is not followed"},
        {"a named pipe", [](const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); },
         "is not a plain file"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(target) << "keep";
        const fs::path folder = dataDir / std::to_string(row++);
        fs::create_directories(folder);
        std::ofstream(folder / "other") << "keep";
        c.make(folder / Engine::kLogFileName);
        logs->Clear();
        StartOn(folder, true);
        Debug::LogWarning("a line that must go nowhere but the console");
        engine::Engine::Shutdown();
        EXPECT_TRUE(logs->Contains(LogLevel::Warning, c.line));
        EXPECT_TRUE(logs->Contains("this run logs to the console only"));
        EXPECT_EQ(ReadText(target), "keep");
        EXPECT_EQ(ReadText(folder / "other"), "keep");
    }
    // And a plain log file still takes the run's lines.
    const fs::path plain = dataDir / "plain";
    StartOn(plain, true);
    Debug::LogWarning("a line for the file");
    // Ended before the file is read, so the check does not depend on when lines are flushed.
    engine::Engine::Shutdown();
    EXPECT_NE(ReadText(plain / Engine::kLogFileName).find("a line for the file"), std::string::npos);
}

TEST_F(StorageTest, ResourcesReadTextAndRefuseEscapes) {
    testing_support::TempFolder content;
    fs::create_directories(content.path() / "resources" / "Level");
    std::ofstream(content.path() / "resources" / "Level" / "song.json") << "{\"a\":1}";
    engine::Engine::Shutdown();
    EngineConfig config;
    config.dataDir = dataDir;
    config.contentDir = content.path();
    config.openLogFile = false;
    Engine::Init(std::move(config));
    // The name is taken below resources and without its extension: Level/song finds
    // resources/Level/song.json.
    auto text = Resources::Load<TextAsset>("Level/song");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "{\"a\":1}");
    EXPECT_EQ(Resources::Load<TextAsset>("Level/none"), nullptr);
    // A missing text and a refused path both give null; the logged error sets the second apart.
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "refused"));
}

}  // namespace
