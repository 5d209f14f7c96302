// Preferences on SQLite, confined paths and atomic writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StorageTest : public testing_support::EngineTest {};

TEST_F(StorageTest, TypedValuesSurviveSaveAndRestart) {
    PlayerPrefs::SetInt("i", 42);
    PlayerPrefs::SetFloat("f", 0.25f);
    PlayerPrefs::SetString("s", "xin chào");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::Save();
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
    StepSeconds(PlayerPrefs::kCommitInterval + 0.1);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
}

TEST_F(StorageTest, ACorruptDatabaseIsMovedAsideAndLogged) {
    PlayerPrefs::SetInt("k", 5);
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
    if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    testing_support::TempFolder dir;
    fs::path locked = dir.path() / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    engine::Engine::Shutdown();
    EngineConfig config;
    config.dataDir = locked;
    config.openLogFile = false;
    EXPECT_FALSE(Engine::Init(std::move(config)));
    PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_FALSE(PlayerPrefs::persistent());
    ::chmod(locked.c_str(), 0700);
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
    auto text = Resources::Load<TextAsset>("Level/song");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "{\"a\":1}");
    EXPECT_EQ(Resources::Load<TextAsset>("Level/none"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "refused"));
}

}  // namespace
