// The demo content made by tools/make_demo_content.py: charts where the chart loader looks for
// them, song tracks where the audio players look, effect sounds where the audio manager looks,
// charts whose notes all fall inside their song, and a catalogue that holds what it promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "chart/LevelData.h"
#include "core/Song.h"
#include "core/SongData.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::JsonNode;
using engine::Resources;
using engine::TextAsset;

// The catalogue as it is meant to be, in its order: week, tempo and how the song is had.
struct SongCase {
    const char* id;
    int week;
    int bpm;
    bool inBuild;
};

const SongCase kSongs[] = {
    {"tutorial", 0, 80, true},         {"demo-sunrise", 0, 100, true},  {"demo-nightdrive", 0, 140, true},
    {"demo-lanterns", 1, 90, true},    {"demo-tideline", 1, 115, true}, {"demo-neonrain", 2, 128, true},
    {"demo-copperhill", 2, 155, true}, {"demo-skyline", 3, 168, true},  {"demo-afterglow", 3, 180, false},
};

// Where a song's charts and tracks are: the content's folders, or the folder of the asset pack
// named by its week id.
std::string ChartPath(const game::Song& song, const std::string& suffix) {
    return (song.isIncludeInBuild ? "Level/" : "packs/" + song.weekId + "/") + song.GetFileId() + suffix;
}
std::string TrackPath(const game::Song& song, const std::string& clip) {
    return (song.isIncludeInBuild ? "MusicData/" : "packs/" + song.weekId + "/") + clip + ".mp3";
}

// Music time past a note's start at which it crosses the tap line (both timing offsets).
constexpr double kTimingOffset = 0.05 + 0.175;
// Rows stop a second before the song's end limit; the last note must be down well before that.
constexpr double kEndMargin = 1.5;

uint32_t BigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Seconds of audio a gapless decoder gives for a LAME-encoded MPEG-1 layer III file at 44.1 kHz,
// read from the Xing/LAME header of its first frame (frames x 1152 minus encoder delay and
// padding); nothing when that header is missing, which would shift every note on decoding.
std::optional<double> GaplessSeconds(const std::string& mp3) {
    if (mp3.size() < 200 || uint8_t(mp3[0]) != 0xFF || (uint8_t(mp3[1]) & 0xFE) != 0xFA) return std::nullopt;
    if (((uint8_t(mp3[2]) >> 2) & 3) != 0) return std::nullopt;  // not 44.1 kHz
    size_t tag = mp3.find("Info", 0);
    if (tag == std::string::npos || tag > 40) tag = mp3.find("Xing", 0);
    if (tag == std::string::npos || tag > 40) return std::nullopt;
    uint32_t flags = BigEndian32(mp3, tag + 4);
    if (!(flags & 1)) return std::nullopt;
    uint32_t frames = BigEndian32(mp3, tag + 8);
    size_t lame = tag + 12 + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    if (mp3.compare(lame, 4, "LAME") != 0) return std::nullopt;
    auto byte = [&](size_t i) { return uint32_t(uint8_t(mp3[lame + 21 + i])); };
    uint32_t delay = (byte(0) << 4) | (byte(1) >> 4);
    uint32_t padding = ((byte(1) & 0xF) << 8) | byte(2);
    return (double(frames) * 1152 - delay - padding) / 44100.0;
}

class DemoContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue = Resources::Load<game::SongData>("SongData");
        ASSERT_TRUE(catalogue);
        ASSERT_FALSE(catalogue->listSong.empty());
    }
    std::optional<double> TrackSeconds(const std::string& path) {
        auto asset = Resources::Load<TextAsset>(path);
        if (!asset) return std::nullopt;
        return GaplessSeconds(asset->bytes());
    }

    std::shared_ptr<game::SongData> catalogue;
};

TEST_F(DemoContentTest, TheCatalogueHoldsItsSongsInOrderOverFourWeeks) {
    const auto& songs = catalogue->listSong;
    ASSERT_EQ(songs.size(), std::size(kSongs));
    std::set<int> weeks;
    int minBpm = 1000, maxBpm = 0;
    for (size_t i = 0; i < songs.size(); ++i) {
        const SongCase& want = kSongs[i];
        const game::Song& song = *songs[i];
        SCOPED_TRACE(want.id);
        EXPECT_EQ(song.id, want.id);
        EXPECT_EQ(song.week, want.week);
        EXPECT_EQ(song.isIncludeInBuild, want.inBuild);
        EXPECT_FALSE(song.weekId.empty());
        // Rising notes read harder against the top line: only the built-in songs up to 140 bpm.
        EXPECT_EQ(song.hasNoteUpMode, song.id != game::Song::TutorialId && want.inBuild && want.bpm <= 140);
        EXPECT_TRUE(song.hasVocal);
        EXPECT_TRUE(song.myCharacterIcon && song.opCharacterIcon);
        auto chart = Resources::Load<TextAsset>(ChartPath(song, ""));
        ASSERT_TRUE(chart);
        auto doc = JsonNode::Parse(game::LevelData::ExpandShortForms(chart->text));
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ((*doc)["bpm"].AsInt(), want.bpm);
        weeks.insert(song.week);
        if (song.id != game::Song::TutorialId) {
            minBpm = std::min(minBpm, want.bpm);
            maxBpm = std::max(maxBpm, want.bpm);
        }
    }
    EXPECT_GE(weeks.size(), 4u);
    EXPECT_LE(minBpm, 90);
    EXPECT_GE(maxBpm, 180);
}

TEST_F(DemoContentTest, TheCatalogueLocksSomeSongsBehindAdvertsAndNamesNewSongsItHolds) {
    int locked = 0, onlineAtTwo = 0, packed = 0;
    for (const auto& song : catalogue->listSong) {
        SCOPED_TRACE(song->id);
        if (!song->unlock()) {
            ++locked;
            EXPECT_GT(song->costAds(), 0) << "a locked song costs adverts";
        }
        if (song->IsOnline() && song->costAds() == 2) ++onlineAtTwo;
        if (!song->isIncludeInBuild) {
            ++packed;
            // The pack is a folder named by the week id that carries the song's stage asset.
            EXPECT_TRUE(std::filesystem::is_directory(Resources::Root() / "packs" / song->weekId));
            EXPECT_TRUE(Resources::HasPrefab("packs/" + song->weekId + "/" + song->id));
        } else {
            EXPECT_TRUE(Resources::HasPrefab("maps/" + song->id)) << "every song plays on a stage";
        }
    }
    EXPECT_GE(locked, 2);
    EXPECT_EQ(onlineAtTwo, 1);
    EXPECT_EQ(packed, 1);
    ASSERT_FALSE(catalogue->listNewSongsID.empty());
    for (const std::string& id : catalogue->listNewSongsID) EXPECT_TRUE(catalogue->FindSong(id)) << id;
}

TEST_F(DemoContentTest, SongTracksAreGaplessMp3sOfEqualLength) {
    for (const auto& entry : catalogue->listSong) {
        const game::Song& song = *entry;
        SCOPED_TRACE(song.id);
        auto inst = TrackSeconds(TrackPath(song, song.InstClipName()));
        auto voices = TrackSeconds(TrackPath(song, song.VoicesClipName()));
        ASSERT_TRUE(inst.has_value()) << "missing, empty or without its LAME header";
        ASSERT_TRUE(voices.has_value()) << "missing, empty or without its LAME header";
        EXPECT_DOUBLE_EQ(*inst, *voices);
        EXPECT_GE(*inst, 30.0);
        EXPECT_LE(*inst, 90.0);
    }
}

TEST_F(DemoContentTest, EngineDecodesASongTrackToItsHeaderLength) {
    // Without gapless trimming the decoder would hand back 1105 samples more (25 ms) and every
    // note would be late by that much; one track is enough to see it.
    auto clip = Resources::Load<AudioClip>("MusicData/demo-sunrise_Inst");
    ASSERT_TRUE(clip);
    auto seconds = TrackSeconds("MusicData/demo-sunrise_Inst.mp3");
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(clip->length(), *seconds, 2.0 / clip->frequency());
}

TEST_F(DemoContentTest, ChartsParseCountTheirNotesAndFitTheirSong) {
    for (const auto& entry : catalogue->listSong) {
        const game::Song& song = *entry;
        const bool tutorial = song.id == game::Song::TutorialId;  // one chart for every difficulty
        int previousNotes = 0;
        for (const char* suffix : {"-easy", "", "-hard"}) {
            if (tutorial && *suffix) continue;
            SCOPED_TRACE(song.id + suffix);
            auto asset = Resources::Load<TextAsset>(ChartPath(song, suffix));
            ASSERT_TRUE(asset) << "not found where the chart loader or the song's stage looks";
            std::string error;
            auto chart = JsonNode::Parse(game::LevelData::ExpandShortForms(asset->text), &error);
            ASSERT_TRUE(chart.has_value()) << error;
            auto seconds = TrackSeconds(TrackPath(song, song.InstClipName()));
            ASSERT_TRUE(seconds.has_value());

            const JsonNode& doc = *chart;
            EXPECT_EQ(doc["songName"].AsString(), song.songName);
            EXPECT_GT(doc["bpm"].AsInt(), 0);
            int sections = 0;
            int playerSections = 0;
            double lastTime = -1;
            double lastEnd = 0;
            for (const JsonNode& segment : doc["track_1"].Elements()) {
                ASSERT_GT(segment["notes"].Count(), 0u) << "a segment without rows stalls the row feed";
                for (const JsonNode& row : segment["notes"].Elements()) {
                    ASSERT_GT(row.Count(), 0u);
                    double rowTime = row[0]["start_time"].AsDouble();
                    EXPECT_GE(rowTime, lastTime) << "rows are handed out in file order";
                    lastTime = rowTime;
                    for (const JsonNode& s : row.Elements()) {
                        EXPECT_EQ(s["start_time"].AsDouble(), rowTime) << "a row's sections start together";
                        EXPECT_GT(s["notes"].Count(), 0u);
                        EXPECT_GE(s["note_id"].AsInt(), 0);
                        sections++;
                        if (s["mustHitSection"].AsBool()) playerSections++;
                        lastEnd = std::max(lastEnd, rowTime + s["length"].AsDouble());
                    }
                }
            }
            EXPECT_GT(doc["num_note"].AsInt(), 0);
            EXPECT_EQ(doc["num_note"].AsInt(), sections) << "the match stops taking rows at num_note";
            EXPECT_GT(playerSections, 0);
            EXPECT_LT(playerSections, sections) << "the opponent sings too";
            EXPECT_LT(lastEnd + kTimingOffset, *seconds - kEndMargin) << "notes past the end of the song";
            EXPECT_GT(sections, previousNotes) << "a harder chart holds more notes";
            previousNotes = sections;
        }
    }
}

TEST_F(DemoContentTest, EffectSoundsAreWhereTheAudioManagerLooks) {
    for (const char* name : {"intro1", "intro2", "intro3", "intro4", "intro5", "confirmMenu", "gameOverEnd",
                             "clickText", "missnote1", "pixelText", "se_bt", "se_bt_ok", "se_bt_cancel"}) {
        SCOPED_TRACE(name);
        auto clip = Resources::Load<AudioClip>(std::string("Audio/") + name);
        ASSERT_TRUE(clip) << "missing, or not a clip the engine decodes";
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 1.5f);
    }
    // The two-player winner's cheer is a longer one.
    auto cheer = Resources::Load<AudioClip>("Audio/cheeringppl");
    ASSERT_TRUE(cheer);
    EXPECT_GT(cheer->length(), 1.5f);
    EXPECT_LT(cheer->length(), 3.0f);
}

TEST_F(DemoContentTest, TheThreeButtonSoundsAreShortAndTellApart) {
    std::set<std::string> bytes;
    for (const char* name : {"se_bt", "se_bt_ok", "se_bt_cancel"}) {
        SCOPED_TRACE(name);
        auto clip = Resources::Load<AudioClip>(std::string("Audio/") + name);
        ASSERT_TRUE(clip);
        EXPECT_LT(clip->length(), 0.4f) << "a button answers at once";
        auto file = Resources::Load<TextAsset>(std::string("Audio/") + name + ".wav");
        ASSERT_TRUE(file);
        bytes.insert(file->bytes());
    }
    EXPECT_EQ(bytes.size(), 3u);
}

}  // namespace
