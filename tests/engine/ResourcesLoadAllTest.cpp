// Every asset of a type in a resources folder: each file is offered to the type's loader once by
// its path without extension, in path order; files the loader turns down are left out.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// Writes a small tree of files to disk and checks which of them LoadAll turns into Note assets.
// The fixture creates the files in Configure, then registers a loader that adds each path it is
// given to offered before accepting or refusing it. The tests compare what LoadAll returned with
// what the loader was asked for, so a cache hit shows as a returned note without a new offer.
struct Note {
    std::string path;
};

class ResourcesLoadAllTest : public testing_support::EngineTest {
  protected:
    void Configure(engine::EngineConfig& config) override {
        const fs::path res = content.path() / "resources";
        // Songs/a exists with two extensions yet must be offered once. Songs/b is written before
        // Songs/a, so creation order cannot pass for path order.
        for (const char* file : {"Songs/b.json", "Songs/a.json", "Songs/a.txt", "Songs/deep/c.json",
                                 "Songs/skip.json", "Other/d.json"}) {
            fs::create_directories((res / file).parent_path());
            std::ofstream(res / file) << file;
        }
        config.contentDir = content.path();
    }
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterLoader<Note>([this](const std::string& path) -> std::shared_ptr<Note> {
            offered.push_back(path);
            if (path.ends_with("skip")) return nullptr;
            return std::make_shared<Note>(Note{path});
        });
    }
    static std::vector<std::string> Paths(const std::vector<std::shared_ptr<Note>>& notes) {
        std::vector<std::string> out;
        for (const auto& n : notes) out.push_back(n->path);
        return out;
    }
    testing_support::TempFolder content;
    std::vector<std::string> offered;
};

TEST_F(ResourcesLoadAllTest, LoadsEveryAssetOfTheFolderAndItsSubfoldersOnceInPathOrder) {
    const std::vector<std::string> expected = {"Songs/a", "Songs/b", "Songs/deep/c"};
    EXPECT_EQ(Paths(Resources::LoadAll<Note>("Songs")), expected);
    EXPECT_EQ(offered, (std::vector<std::string>{"Songs/a", "Songs/b", "Songs/deep/c", "Songs/skip"}));
    // The same assets again, from the cache (the one turned down is offered again).
    EXPECT_EQ(Paths(Resources::LoadAll<Note>("Songs/")), expected);
    // Four offers from the first call plus one for Songs/skip: a null result is not cached, the
    // three notes are.
    EXPECT_EQ(offered.size(), 5u);
    // Compares shared pointers, so both calls must give the very same object.
    EXPECT_EQ(Resources::LoadAll<Note>("Songs/deep")[0], Resources::Load<Note>("Songs/deep/c"));
}

TEST_F(ResourcesLoadAllTest, AMissingFolderHasNoneAndOneOutsideIsRefused) {
    struct Case {
        const char* folder;
        bool refused;
    };
    // A file named as the folder counts as nothing found, without an error; the refused rows log
    // one each.
    for (const Case& c : {Case{"Nothing", false}, Case{"Songs/a.json", false},
                          Case{"../resources/Songs", true}, Case{"/etc", true}, Case{"", true}}) {
        SCOPED_TRACE(c.folder);
        const int errors = logs->Count(engine::LogLevel::Error);
        EXPECT_TRUE(Resources::LoadAll<Note>(c.folder).empty());
        EXPECT_EQ(logs->Count(engine::LogLevel::Error) - errors, c.refused ? 1 : 0);
    }
    EXPECT_TRUE(offered.empty());
}

}  // namespace
