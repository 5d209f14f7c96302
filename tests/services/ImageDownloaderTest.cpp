// Plain files of the persistent data folder by name, kept inside that folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "services/ImageDownloader.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogLevel;
using game::ImageDownloader;

class ImageDownloaderTest : public testing_support::EngineTest {};

TEST_F(ImageDownloaderTest, FilesOfTheDataFolderByName) {
    std::ofstream(dataDir / "chart.json") << "{\"bpm\":1}";
    std::filesystem::create_directories(dataDir / "folder");
    // The separator has to be dropped before joining: on POSIX, std::filesystem's `dataDir /
    // "/chart.json"` discards dataDir and gives "/chart.json".
    EXPECT_TRUE(ImageDownloader::isFileExist("/chart.json")) << "the chart loaders' leading separator";
    EXPECT_TRUE(ImageDownloader::isFileExist("chart.json"));
    EXPECT_EQ(ImageDownloader::loadText("/chart.json"), "{\"bpm\":1}");
    EXPECT_FALSE(ImageDownloader::isFileExist("/missing.json"));
    EXPECT_FALSE(ImageDownloader::isFileExist("/folder")) << "a folder is no file";
    // Without its separator this name is empty and leads to the data folder itself, which is no
    // file either.
    EXPECT_FALSE(ImageDownloader::isFileExist("/"));
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);

    EXPECT_EQ(ImageDownloader::loadText("/missing.json"), "");
    EXPECT_TRUE(logs->Contains(LogLevel::Info, "Cannot read '/missing.json'"));
    EXPECT_EQ(ImageDownloader::loadText(""), "");
}

TEST_F(ImageDownloaderTest, NamesNeverLeaveTheDataFolder) {
    std::ofstream(dataDir.parent_path() / "outside.json") << "secret";
    // For a data folder called "d" this is "/../d/../outside.json": up, back into the folder, and
    // up again. The folder's own name appears in the path, so looking for that name is not enough;
    // the path has to be resolved first. The file does exist, so the refusal cannot be mistaken
    // for a missing file.
    const std::string escape = "/../" + dataDir.filename().string() + "/../outside.json";
    EXPECT_FALSE(ImageDownloader::isFileExist(escape));
    EXPECT_EQ(ImageDownloader::loadText(escape), "");
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "File access refused"));
    std::filesystem::remove(dataDir.parent_path() / "outside.json");
}

}  // namespace
