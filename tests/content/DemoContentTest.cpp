// The demo content made by tools/make_demo_content.py: charts where the chart loader looks for
// them, song tracks where the audio players look, effect sounds where the audio manager looks,
// and charts whose notes all fall inside their song.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/LevelData.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::JsonNode;
using engine::Resources;
using engine::TextAsset;

struct ChartCase {
    const char* chart;  // under "Level/"
    const char* song;   // file id of its tracks under "MusicData/"
    const char* songName;
};

const ChartCase kCharts[] = {
    {"demo-sunrise-easy", "demo-sunrise", "Sunrise Run"},
    {"demo-sunrise", "demo-sunrise", "Sunrise Run"},
    {"demo-sunrise-hard", "demo-sunrise", "Sunrise Run"},
    {"demo-nightdrive-easy", "demo-nightdrive", "Night Drive"},
    {"demo-nightdrive", "demo-nightdrive", "Night Drive"},
    {"demo-nightdrive-hard", "demo-nightdrive", "Night Drive"},
    {"tutorial", "tutorial", "Tutorial"},
};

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
    std::optional<double> TrackSeconds(const std::string& file) {
        auto asset = Resources::Load<TextAsset>("MusicData/" + file + ".mp3");
        if (!asset) return std::nullopt;
        return GaplessSeconds(asset->bytes());
    }
};

TEST_F(DemoContentTest, SongTracksAreGaplessMp3sOfEqualLength) {
    for (const char* song : {"demo-sunrise", "demo-nightdrive", "tutorial"}) {
        SCOPED_TRACE(song);
        auto inst = TrackSeconds(std::string(song) + "_Inst");
        auto voices = TrackSeconds(std::string(song) + "_Voices");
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
    auto seconds = TrackSeconds("demo-sunrise_Inst");
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(clip->length(), *seconds, 2.0 / clip->frequency());
}

TEST_F(DemoContentTest, ChartsParseCountTheirNotesAndFitTheirSong) {
    for (const ChartCase& c : kCharts) {
        SCOPED_TRACE(c.chart);
        auto asset = Resources::Load<TextAsset>(std::string("Level/") + c.chart);
        ASSERT_TRUE(asset) << "not found where the chart loader looks";
        std::string error;
        auto chart = JsonNode::Parse(game::LevelData::ExpandShortForms(asset->text), &error);
        ASSERT_TRUE(chart.has_value()) << error;
        auto seconds = TrackSeconds(std::string(c.song) + "_Inst");
        ASSERT_TRUE(seconds.has_value());

        const JsonNode& doc = *chart;
        EXPECT_EQ(doc["songName"].AsString(), c.songName);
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
    }
}

TEST_F(DemoContentTest, EffectSoundsAreWhereTheAudioManagerLooks) {
    for (const char* name : {"intro1", "intro2", "intro3", "intro4", "intro5", "confirmMenu", "gameOverEnd",
                             "clickText", "missnote1", "pixelText"}) {
        SCOPED_TRACE(name);
        auto clip = Resources::Load<AudioClip>(std::string("Audio/") + name);
        ASSERT_TRUE(clip) << "missing, or not a clip the engine decodes";
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 1.5f);
    }
}

}  // namespace
