// The catalogue's look for missing song files: which parts of a song it names, that a song of an
// asset pack is left to its pack, and the one warning per song the free-play list logs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "menus/SongContentCheck.h"
#include "tests/support/EngineTest.h"

namespace {

using game::SongContentCheck;
using game::SongData;

// "demo-sunrise" is a demo song of the content: its chart and both tracks are there.
constexpr const char* kCatalogue = R"({
  "listSong": [
    {"id": "whole", "fileId": "demo-sunrise", "songName": "Whole"},
    {"id": "no-stage", "fileId": "demo-sunrise", "songName": "No Stage"},
    {"id": "no-chart", "fileId": "no-such-song", "songName": "No Chart"},
    {"id": "no-voices", "fileId": "demo-sunrise", "songName": "Instrumental", "hasVocal": false},
    {"id": "packed", "fileId": "no-such-song", "songName": "Packed", "isIncludeInBuild": false}
  ]
})";

class SongContentCheckTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* id : {"whole", "no-chart", "no-voices", "packed"})
            engine::Resources::RegisterPrefab(std::string("maps/") + id, [](engine::GameObject&) {});
        catalogue = SongData::Parse(kCatalogue, "test catalogue");
        ASSERT_EQ(catalogue->listSong.size(), 5u);
    }
    std::shared_ptr<SongData> catalogue;
};

TEST_F(SongContentCheckTest, NamesTheMissingStageChartAndTracksOfASongInTheBuild) {
    struct Case {
        const char* id;
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        {"whole", {}},
        {"no-stage", {"maps/no-stage"}},
        {"no-chart", {"Level/no-such-song", "MusicData/no-such-song_Inst", "MusicData/no-such-song_Voices"}},
        // Without vocals the song's one track is named by its file id alone, and there is none.
        {"no-voices", {"MusicData/demo-sunrise"}},
        {"packed", {}},  // its pack is checked when it arrives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto song = catalogue->FindSong(c.id);
        ASSERT_TRUE(song);
        EXPECT_EQ(SongContentCheck::MissingParts(*song), c.missing);
    }
}

TEST_F(SongContentCheckTest, LogsOneWarningPerSongWithMissingParts) {
    EXPECT_EQ(SongContentCheck::LogMissingParts(*catalogue), 3);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 3);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning,
                               "Song no-chart in the catalogue is missing Level/no-such-song, "
                               "MusicData/no-such-song_Inst, MusicData/no-such-song_Voices"));
    EXPECT_EQ(logs->CountContaining("Song whole "), 0);
    EXPECT_EQ(logs->CountContaining("Song packed "), 0);
}

}  // namespace
