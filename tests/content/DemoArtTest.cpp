// The demo art made by tools/make_demo_art.py: every picture ART.md lists is there with the size
// it lists and loads through the engine, nothing unlisted lies in the art folders, every atlas
// parses with frames inside its sheet at distinct positions, the singers carry every animation the
// game triggers, and both note skins offer the same files.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;
using engine::Texture2D;

// Picture size in pixels. The zero defaults also serve as the answer for bytes that are not a PNG,
// which cannot match a real listed size.
struct Listed {
    int width = 0;
    int height = 0;
};

// What ART.md promises, as ReadArtDoc parsed it. Keys use forward slashes and are relative to the
// resources root, so they can be joined to it or compared with a relative path as text.
struct ArtDoc {
    std::map<std::string, Listed> pictures;  // path under resources -> listed size
    std::map<std::string, int> atlases;      // path under resources -> listed frame count
};

// Binary mode keeps PNG bytes free of newline translation. A file that cannot be opened gives an
// empty string, which callers take to mean missing or empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The file table of ART.md: "| `path.png` | WxH | pivot | what |" and "| `path.xml` | N frames | ...".
ArtDoc ReadArtDoc(const fs::path& file) {
    ArtDoc doc;
    std::istringstream lines(ReadFile(file));
    // Both patterns are anchored at the line start and need the backquotes, so prose that mentions
    // a file is not taken for a table row. A row with `a/b.png` and 64x32 gives the key a/b.png,
    // width 64 and height 32.
    static const std::regex picture(R"(^\| `([^`]+\.png)` \| (\d+)x(\d+) \|)");
    static const std::regex atlas(R"(^\| `([^`]+\.xml)` \| (\d+) frames \|)");
    std::smatch m;
    // Lines that match neither pattern, such as headings, are skipped. A path listed twice keeps
    // its last row.
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, picture))
            doc.pictures[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
        else if (std::regex_search(line, m, atlas))
            doc.atlases[m[1]] = std::stoi(m[2]);
    }
    return doc;
}

// Each char goes through uint8_t first, because a signed char of 0x80 or more would spread its
// sign over the higher bytes. Bytes 00 00 01 40 give 320. The caller must make sure that four
// bytes exist from the given offset.
uint32_t BigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Width and height from a PNG's IHDR chunk, or {0, 0} when the bytes are not a PNG.
Listed PngSize(const std::string& bytes) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum. The type therefore sits at 12, the width at 16 and the height at 20, and this size
    // check keeps those reads in range.
    if (bytes.size() < 33 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return {};
    return {int(BigEndian32(bytes, 16)), int(BigEndian32(bytes, 20))};
}

// Parses ART.md afresh for each test, so a test may index the maps with [] without touching
// another test's copy. A missing ART.md leaves both maps empty rather than failing here.
class DemoArtTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Resources::Root();
        doc = ReadArtDoc(root / "ART.md");
    }

    fs::path root;
    ArtDoc doc;
};

TEST_F(DemoArtTest, EveryListedPictureHasItsSizeAndLoads) {
    // With an empty map the loop below would check nothing and pass, so the count is asserted
    // first.
    ASSERT_GT(doc.pictures.size(), 150u) << "ART.md's file table was not found or is cut short";
    for (const auto& [path, listed] : doc.pictures) {
        SCOPED_TRACE(path);
        std::string bytes = ReadFile(root / path);
        ASSERT_FALSE(bytes.empty()) << "listed but missing";
        // The size is read straight from the header, apart from the engine's decoder, so a failure
        // shows whether the file or the loading is at odds with the list.
        Listed actual = PngSize(bytes);
        EXPECT_EQ(actual.width, listed.width);
        EXPECT_EQ(actual.height, listed.height);
        // Palette and RGB files too must come out as the engine's RGBA pictures.
        auto texture = Texture2D::LoadFile(root / path);
        ASSERT_TRUE(texture) << "the engine cannot decode it";
        EXPECT_EQ(texture->width(), listed.width);
        EXPECT_EQ(texture->height(), listed.height);
    }
}

TEST_F(DemoArtTest, NoUnlistedFilesInTheArtFolders) {
    for (const char* folder : {"Notes", "Characters", "Stages", "UI"}) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            // generic_string gives forward slashes on every platform, as the keys of the document
            // have.
            std::string rel = fs::relative(entry.path(), root).generic_string();
            bool listed = doc.pictures.count(rel) || doc.atlases.count(rel);
            EXPECT_TRUE(listed) << rel << " is not in ART.md (stale, or made outside the tool)";
        }
    }
}

TEST_F(DemoArtTest, AtlasFramesLieInsideTheirSheetAtDistinctPositions) {
    ASSERT_EQ(doc.atlases.size(), 4u);
    for (const auto& [xmlPath, listedFrames] : doc.atlases) {
        SCOPED_TRACE(xmlPath);
        pugi::xml_document xml;
        pugi::xml_parse_result parsed = xml.load_file((root / xmlPath).c_str());
        ASSERT_TRUE(parsed) << parsed.description();
        pugi::xml_node atlas = xml.child("TextureAtlas");
        ASSERT_TRUE(atlas);
        // imagePath is relative to the folder of the XML: for Characters/gf/gf.xml, an imagePath
        // of gf.png becomes Characters/gf/gf.png, the form the picture list uses.
        fs::path sheet = fs::path(xmlPath).parent_path() / atlas.attribute("imagePath").as_string();
        ASSERT_TRUE(doc.pictures.count(sheet.generic_string())) << "imagePath names an unlisted sheet: " << sheet;
        Listed size = PngSize(ReadFile(root / sheet));
        // A sheet that is not a PNG has width 0. Stopping here avoids a failure for every frame
        // measured against it.
        ASSERT_GT(size.width, 0);

        std::set<std::string> names;
        std::set<std::pair<int, int>> positions;  // the sheet importer drops frames sharing x and y
        int frames = 0;
        for (pugi::xpath_node node : xml.select_nodes("//SubTexture")) {
            pugi::xml_node f = node.node();
            std::string name = f.attribute("name").as_string();
            // The defaults make a missing attribute fail the checks below: -1 for a position,
            // since 0 is a valid one, and 0 for a size.
            int x = f.attribute("x").as_int(-1), y = f.attribute("y").as_int(-1);
            int w = f.attribute("width").as_int(0), h = f.attribute("height").as_int(0);
            SCOPED_TRACE(name);
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
            // A frame may touch the edge: x 96 with width 32 just fits a sheet 128 wide.
            EXPECT_LE(x + w, size.width);
            EXPECT_LE(y + h, size.height);
            EXPECT_TRUE(names.insert(name).second) << "frame name used twice";
            EXPECT_TRUE(positions.insert({x, y}).second) << "two frames at one position";
            frames++;
        }
        EXPECT_EQ(frames, listedFrames);
    }
}

// Frame names in one atlas, grouped by animation ("Sing2_0001" -> "Sing2").
std::map<std::string, int> AnimationFrames(const fs::path& xmlFile) {
    std::map<std::string, int> out;
    pugi::xml_document xml;
    // An unreadable atlas gives an empty map, so the caller's frame counts come out as 0 and fail
    // there.
    if (!xml.load_file(xmlFile.c_str())) return out;
    for (pugi::xpath_node node : xml.select_nodes("//SubTexture")) {
        std::string name = node.node().attribute("name").as_string();
        // Cuts at the last underscore, so the animation name itself may hold others. Without an
        // underscore rfind gives npos and substr keeps the whole name.
        out[name.substr(0, name.rfind('_'))]++;
    }
    return out;
}

TEST_F(DemoArtTest, SingersCarryEveryAnimationTheGameTriggers) {
    for (const char* singer : {"bf", "Morvask", "Grelt"}) {
        SCOPED_TRACE(singer);
        // Folder and atlas share the singer's name. Looking up an animation that is absent adds it
        // with a count of 0, which fails the minimums below.
        auto anims = AnimationFrames(root / "Characters" / singer / (std::string(singer) + ".xml"));
        EXPECT_GE(anims["Idle"], 2);
        EXPECT_LE(anims["Idle"], 4);
        for (int d = 0; d < 4; d++) {
            for (const char* word : {"Sing", "MissNote", "SingLongStart", "SingLongEnd"})
                EXPECT_GE(anims[word + std::to_string(d)], 1) << word << d;
            // Stricter than the minimum of one above: a sing animation has exactly two frames in
            // each of the four directions.
            EXPECT_EQ(anims["Sing" + std::to_string(d)], 2);
        }
        for (const char* icon : {"icon", "icon_losing", "icon_winning"}) {
            std::string path = std::string("Characters/") + singer + "/" + icon + ".png";
            // Must stop the test when the icon is unlisted, since the [] lookup below would add a
            // 0x0 entry that passes as square.
            ASSERT_TRUE(doc.pictures.count(path)) << path;
            EXPECT_EQ(doc.pictures[path].width, doc.pictures[path].height) << "icons are square";
        }
    }
    auto gf = AnimationFrames(root / "Characters/gf/gf.xml");
    EXPECT_GE(gf["DanceLeft"], 4);
    EXPECT_GE(gf["DanceRight"], 4);
}

TEST_F(DemoArtTest, NoteSkinsOfferTheSameFilesForEveryLane) {
    std::map<std::string, std::set<std::string>> bySkin;
    for (const auto& [path, listed] : doc.pictures) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (path.rfind("Notes/", 0) != 0) continue;
        fs::path p(path);
        // The skin is the name of the folder right above the file: Notes/neon/hold2.png puts
        // hold2.png into the set for neon.
        bySkin[p.parent_path().filename().string()].insert(p.filename().string());
    }
    ASSERT_EQ(bySkin.size(), 2u);
    // Once the two sets are equal, the lane checks below need to look at only one of them.
    EXPECT_EQ(bySkin["default"], bySkin["neon"]);
    for (int lane = 0; lane < 4; lane++) {
        std::string l = std::to_string(lane);
        for (std::string file : {"note" + l, "note" + l + "_opponent", "hold" + l, "holdend" + l,
                                 "receptor" + l + "_idle", "receptor" + l + "_pressed", "receptor" + l + "_glow",
                                 "splash" + l + "_0", "splash" + l + "_4"})
            EXPECT_TRUE(bySkin["default"].count(file + ".png")) << file;
    }
    EXPECT_TRUE(bySkin["default"].count("miss.png"));
}

// A hold picture can be repeated downwards without a seam when all its rows are the same, so each
// pixel is compared with the one in row 0 of its column.
TEST_F(DemoArtTest, LongNoteBodiesTileVertically) {
    for (const char* skin : {"default", "neon"}) {
        for (int lane = 0; lane < 4; lane++) {
            std::string path = std::string("Notes/") + skin + "/hold" + std::to_string(lane) + ".png";
            SCOPED_TRACE(path);
            auto t = Texture2D::LoadFile(root / path);
            ASSERT_TRUE(t);
            int visible = 0;
            for (int y = 1; y < t->height(); y++)
                for (int x = 0; x < t->width(); x++) ASSERT_EQ(t->GetPixel32(x, y), t->GetPixel32(x, 0));
            // Row 0 stands for the whole picture here, as the loop above has shown the other rows
            // equal to it.
            for (int x = 0; x < t->width(); x++) visible += t->GetPixel32(x, 0).a > 0;
            // Keeps a fully clear picture, whose rows also match, from passing. A width of 64
            // needs at least 17 pixels that are not fully transparent.
            EXPECT_GT(visible, t->width() / 4);
        }
    }
}

}  // namespace
