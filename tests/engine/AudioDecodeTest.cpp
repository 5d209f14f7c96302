// Decoding: sample-exact mp3 (gapless), WAV encodings, conversion to the output rate, and broken
// files as load errors.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::audio;

namespace {

// The click fixtures last exactly one second at 44.1 kHz, with the click in the middle at frame
// 22050. The tests derive their expected lengths and positions from these numbers, also after
// conversion to another rate.
constexpr int kFixtureRate = 44100;
constexpr int64_t kFixtureFrames = 44100;
constexpr int64_t kClickAt = 22050;

// First frame whose first channel reaches a third of the clip's peak.
int64_t Onset(const PcmBuffer& pcm) {
    // Measuring against the clip's own peak makes the answer independent of loudness and passes
    // over faint noise ahead of the click. An empty buffer gives -1; a silent one gives 0, since
    // zero reaches a third of zero.
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
    for (int64_t i = 0; i < pcm.frames(); ++i)
        if (std::fabs(pcm.samples[static_cast<size_t>(i * pcm.channels)]) >= peak / 3) return i;
    return -1;
}

// Writes the lowest byte first, as RIFF numbers are stored: Le(0x400000, 3) gives the bytes 00 00
// 40. At most four bytes make sense, because v has 32 bits.
std::string Le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// A RIFF/WAVE file with the given format tag and raw sample bytes.
std::string MakeWav(int tag, int channels, int rate, int bits, const std::string& data) {
    // Bytes per frame across all channels: 2 channels of 16 bits give 4. The byte rate in the
    // format chunk is this times the sample rate.
    int align = channels * bits / 8;
    std::string fmt = Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2);
    // The LIST chunk makes the reader step over a chunk it does not need. Its size of 3 is odd, so
    // a zero byte follows that the size does not count; a reader that ignored this padding would
    // miss the data chunk by one byte.
    std::string body = "WAVE" + std::string("fmt ") + Le(16, 4) + fmt + "LIST" + Le(3, 4) + "abc" + std::string(1, '\0') +
                       "data" + Le(static_cast<uint32_t>(data.size()), 4) + data;
    // The RIFF size counts everything after the size field itself, starting with "WAVE".
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

}  // namespace

// An mp3 frame at this rate holds 1152 samples, and 44100 is no multiple of that, so the exact
// length can only come out if the decoder applies the trimming values in the tag.
TEST(AudioDecode, LameTaggedMp3IsSampleExact) {
    DecodeResult r = DecodeMp3File(testing_support::FixturePath("audio/click.mp3"));
    ASSERT_TRUE(r.pcm) << r.error;
    EXPECT_EQ(r.pcm->sampleRate, kFixtureRate);
    EXPECT_EQ(r.pcm->channels, 1);
    EXPECT_EQ(r.pcm->frames(), kFixtureFrames) << "gapless decoding trims the encoder's delay and padding";
    // Lossy coding smears the click a little, so the onset may be off by 44.1 frames. The WAV
    // version of the same click is held to the exact frame.
    EXPECT_NEAR(static_cast<double>(Onset(*r.pcm)), kClickAt, kFixtureRate / 1000.0) << "within 1 ms";
}

TEST(AudioDecode, WavFixtureAndConversionToTheOutputRate) {
    // An output rate of 0 keeps the file's own rate, so lengths and positions can be compared
    // without conversion.
    DecodeResult wav = DecodeFile(testing_support::FixturePath("audio/click.wav"), 0);
    ASSERT_TRUE(wav.pcm) << wav.error;
    EXPECT_EQ(wav.pcm->frames(), kFixtureFrames);
    EXPECT_EQ(Onset(*wav.pcm), kClickAt);

    for (const char* name : {"audio/click.wav", "audio/click.mp3"}) {
        DecodeResult r = DecodeFile(testing_support::FixturePath(name), 48000);
        ASSERT_TRUE(r.pcm) << name << ": " << r.error;
        EXPECT_EQ(r.pcm->sampleRate, 48000);
        EXPECT_EQ(r.pcm->frames(), 48000) << name << ": one second stays one second";
        // Frame 22050 at 44.1 kHz becomes 22050 * 48000 / 44100 = 24000, and 48 frames are 1 ms at
        // the new rate.
        EXPECT_NEAR(static_cast<double>(Onset(*r.pcm)), kClickAt * 48000.0 / kFixtureRate, 48.0) << name;
    }
}

TEST(AudioDecode, WavEncodingsReadToTheSameValues) {
    struct Case {
        const char* what;
        int tag, bits;
        std::string data;  // the samples 0.5 and -0.25
    };
    float f[2] = {0.5f, -0.25f};
    double d[2] = {0.5, -0.25};
    std::string floats(reinterpret_cast<const char*>(f), sizeof f);
    std::string doubles(reinterpret_cast<const char*>(d), sizeof d);
    // Tag 1 is integer PCM and tag 3 is floating point. 8-bit samples are unsigned around 128, so
    // 192 gives 64 / 128 = 0.5 and 96 gives -0.25. Wider integers are signed: 16384 / 32768 = 0.5,
    // and 0xE00000 in 24 bits is -0x200000, which over 0x800000 is -0.25.
    const Case cases[] = {
        {"8-bit", 1, 8, std::string{char(192), char(96)}},
        {"16-bit", 1, 16, Le(16384, 2) + Le(static_cast<uint16_t>(-8192), 2)},
        {"24-bit", 1, 24, Le(0x400000, 3) + Le(0xE00000, 3)},
        {"32-bit", 1, 32, Le(0x40000000u, 4) + Le(0xE0000000u, 4)},
        {"float", 3, 32, floats},
        {"double", 3, 64, doubles},
    };
    for (const Case& c : cases) {
        DecodeResult r = DecodeWav(MakeWav(c.tag, 1, 22050, c.bits, c.data));
        ASSERT_TRUE(r.pcm) << c.what << ": " << r.error;
        ASSERT_EQ(r.pcm->frames(), 2) << c.what;
        EXPECT_NEAR(r.pcm->samples[0], 0.5f, 1e-6) << c.what;
        EXPECT_NEAR(r.pcm->samples[1], -0.25f, 1e-6) << c.what;
    }
}

TEST(AudioDecode, BrokenFilesAreErrorsNotCrashes) {
    testing_support::TempFolder dir;
    auto write = [&](const std::string& name, const std::string& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is handed out.
        std::ofstream(dir.path() / name, std::ios::binary) << bytes;
        return dir.path() / name;
    };
    std::string garbage;
    // The text has 11 characters, so the index never reaches the terminating zero.
    for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>("not an mp3 "[i % 11]));
    // Each entry breaks at a different stage. For "nodata.wav" the cut at 36 bytes falls right
    // after the format chunk: 12 bytes of RIFF header plus 8 + 16 for the chunk.
    const std::filesystem::path broken[] = {
        write("text.mp3", garbage),
        write("empty.mp3", ""),
        write("empty.wav", ""),
        write("noformat.wav", "RIFF\x04\0\0\0WAVE"),
        write("badformat.wav", MakeWav(2, 1, 22050, 4, "ab")),  // ADPCM
        write("nodata.wav", MakeWav(1, 1, 22050, 16, "").substr(0, 36)),
        write("odd.ogg", "OggS"),
        dir.path() / "missing.mp3",
    };
    for (const auto& path : broken) {
        DecodeResult r = DecodeFile(path, 48000);
        EXPECT_FALSE(r.pcm) << path;
        EXPECT_FALSE(r.error.empty()) << path;
    }
    // A data chunk cut short still gives the frames that are there.
    std::string cut = MakeWav(1, 2, 22050, 16, std::string(400, '\0'));
    // Stereo 16-bit frames take 4 bytes, so 400 bytes are 100 frames. Cutting 101 leaves 299
    // bytes, or 74 whole frames, and the last 3 bytes are dropped. The header still announces 400.
    DecodeResult partial = DecodeWav(cut.substr(0, cut.size() - 101));
    ASSERT_TRUE(partial.pcm) << partial.error;
    EXPECT_EQ(partial.pcm->frames(), 74);
}

TEST(AudioDecode, ResampleKeepsLengthAndShape) {
    PcmBuffer in;
    in.channels = 2;
    in.sampleRate = 22050;
    for (int i = 0; i < 2205; ++i) {
        // At 441 Hz and 22050 frames a second one period is exactly 50 frames. The second channel
        // carries the negated wave, so mixing the channels up would flip the sign.
        float s = std::sin(2 * 3.14159265f * 441.0f * i / 22050.0f);
        in.samples.push_back(s);
        in.samples.push_back(-s);
    }
    PcmBuffer out = Resample(in, 48000);
    // 2205 frames are a tenth of a second, which is 4800 frames at 48 kHz.
    EXPECT_EQ(out.frames(), 4800);
    double err = 0;
    for (int64_t j = 0; j < out.frames() - 3; ++j) {  // the last frames have nothing after them
        float want = std::sin(2 * 3.14159265f * 441.0f * static_cast<float>(j) / 48000.0f);
        err = std::max(err, static_cast<double>(std::fabs(out.samples[j * 2] - want)));
        // Exact equality is intended: both channels go through the same arithmetic, and negating
        // the input only flips the sign of the result.
        EXPECT_EQ(out.samples[j * 2], -out.samples[j * 2 + 1]);
    }
    EXPECT_LT(err, 0.01);
}

// Against the signal itself: after conversion each channel still holds its own sine at the same
// frequency and phase, one second still lasts one second, and the edge frames (which read the
// first and last input samples again) stay close.
TEST(AudioDecode, ResampleMatchesTheSignalBetweenTheGamesRates) {
    constexpr double kTwoPi = 6.283185307179586;
    struct Case {
        int channels, from, to;
        int64_t frames;
    };
    // Both directions are tried in mono and stereo. The clips of 7 and 3 frames test lengths where
    // nearly every output frame lies near an edge.
    const Case cases[] = {
        {1, 44100, 48000, 44100}, {2, 44100, 48000, 44100}, {1, 48000, 44100, 48000},
        {2, 48000, 44100, 48000}, {2, 44100, 48000, 7},     {1, 48000, 44100, 3},
    };
    // Left 440 Hz, right 1000 Hz with another phase, so crossed or shifted channels show.
    auto wave = [&](int ch, double seconds) {
        return ch == 0 ? 0.8 * std::sin(kTwoPi * 440.0 * seconds + 0.3) : 0.5 * std::sin(kTwoPi * 1000.0 * seconds + 1.1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channel(s), " + std::to_string(c.from) + " to " + std::to_string(c.to) +
                     " Hz, " + std::to_string(c.frames) + " frames");
        PcmBuffer in;
        in.channels = c.channels;
        in.sampleRate = c.from;
        for (int64_t i = 0; i < c.frames; ++i)
            for (int ch = 0; ch < c.channels; ++ch) in.samples.push_back(static_cast<float>(wave(ch, double(i) / c.from)));
        const PcmBuffer out = Resample(in, c.to);
        EXPECT_EQ(out.channels, c.channels);
        EXPECT_EQ(out.sampleRate, c.to);
        // Adding half the divisor rounds to the nearest frame: 7 frames from 44100 to 48000 are
        // 7.62 and become 8, and 3 frames from 48000 to 44100 are 2.76 and become 3.
        EXPECT_EQ(out.frames(), (c.frames * c.to + c.from / 2) / c.from);
        if (c.frames < 100) continue;  // too short to hold a wave; the length and bounds are what counts
        double inner = 0, edge = 0;
        for (int64_t j = 0; j < out.frames(); ++j)
            for (int ch = 0; ch < c.channels; ++ch) {
                const double err = std::fabs(out.samples[j * c.channels + ch] - wave(ch, double(j) / c.to));
                // The first two and last three frames are collected apart because they have no
                // full set of neighbours to interpolate from. They get the looser bound of 0.05,
                // so they cannot hide a larger error in the middle, which is held to 0.002.
                double& worst = j < 2 || j >= out.frames() - 3 ? edge : inner;
                worst = std::max(worst, err);
            }
        EXPECT_LT(inner, 2e-3);
        EXPECT_LT(edge, 0.05);
    }
}

// The truncated file still plays what it holds, and says so; a whole one says nothing.
TEST(AudioDecode, CutShortMp3DecodesWhatIsThereWithAWarning) {
    testing_support::TempFolder dir;
    std::ifstream file(testing_support::FixturePath("audio/click.mp3"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string whole((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        size_t bytes;
        bool cut;
    };
    // The added 101 bytes move the second cut away from a plain third, so that the data stops
    // inside a frame.
    const Case cases[] = {
        {"whole", whole.size(), false},
        {"two thirds", whole.size() * 2 / 3, true},
        {"a third, mid-frame", whole.size() / 3 + 101, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.path() / (std::string(c.name) + ".mp3");
        std::ofstream(path, std::ios::binary) << whole.substr(0, c.bytes);
        // Asking for the fixture's own rate avoids conversion, so frame counts compare directly
        // with kFixtureFrames.
        DecodeResult r = DecodeFile(path, kFixtureRate);
        ASSERT_TRUE(r.pcm) << r.error;
        if (!c.cut) {
            EXPECT_EQ(r.pcm->frames(), kFixtureFrames);
            EXPECT_TRUE(r.warning.empty()) << r.warning;
            continue;
        }
        // The bounds are 8820 and 33075 frames. Two thirds of the file should give around 29400
        // and one third around 14700, so both cuts fit with room for frames lost at the break.
        EXPECT_GT(r.pcm->frames(), kFixtureFrames / 5);
        EXPECT_LT(r.pcm->frames(), kFixtureFrames * 3 / 4);
        EXPECT_NE(r.warning.find("ends early"), std::string::npos) << r.warning;
    }
}

// Resources come from a content folder of the test's own.
class AudioClipLoadTest : public testing_support::EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        config.contentDir = dataDir / "content";
        std::filesystem::create_directories(config.contentDir / "resources");
        // Another rate than the fixtures' 44.1 kHz, so loading converts.
        config.audioSampleRate = 48000;
    }
};

TEST_F(AudioClipLoadTest, ClipsFromFilesResourcesAndWorkerThreads) {
    auto clip = AudioClip::LoadFile(testing_support::FixturePath("audio/click.mp3"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "click");
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->samples(), 48000);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    // Unloading gives up the samples but not the clip's description, so code that only needs the
    // duration keeps working.
    clip->UnloadAudioData();
    EXPECT_FALSE(clip->loaded());
    EXPECT_FLOAT_EQ(clip->length(), 1.0f) << "the length stays readable";

    auto request = AudioClip::LoadFileAsync(testing_support::FixturePath("audio/click.wav"));
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(request->isError());
    int frames = 0;
    // Decoding runs on a worker in real time while completion is delivered by stepping frames, so
    // each pass does both: one step, then a millisecond of sleep. The ten-second limit turns a
    // stuck load into a failure instead of a hang.
    for (auto start = std::chrono::steady_clock::now();
         !request->isDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10); ++frames) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_GE(frames, 1) << "completes on a later frame";
    ASSERT_TRUE(request->clip);
    EXPECT_EQ(request->clip->samples(), 48000);

    // A cut-short track plays what decoded, and the log names it.
    std::ifstream whole(testing_support::FixturePath("audio/click.mp3"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // Half the bytes should decode to roughly half a second, hence the wide bounds of 0.2 and 0.8
    // below.
    std::ofstream(dataDir / "halfclick.mp3", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    auto half = AudioClip::LoadFile(dataDir / "halfclick.mp3");
    ASSERT_TRUE(half);
    EXPECT_GT(half->length(), 0.2f);
    EXPECT_LT(half->length(), 0.8f);
    EXPECT_EQ(logs->CountContaining("halfclick.mp3 plays only what could be decoded"), 1);

    // The error is known as soon as the call returns, yet the request is only required to be done
    // after a step. Callers that wait for isDone must still check for an error, since the clip
    // stays empty.
    auto missing = AudioClip::LoadFileAsync(dataDir / "MusicData" / "none.mp3");
    EXPECT_TRUE(missing->isError()) << "a missing file is an error at once";
    Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->clip);
}

// At the engine's own rate the game's 44.1 kHz files load as decoded, not converted.
class AudioClipDefaultRateTest : public testing_support::EngineTest {};

// This fixture leaves the engine's default rate in place, unlike AudioClipLoadTest, which sets 48
// kHz to force conversion. Comparing the whole sample vectors for equality would expose even a
// conversion that changed only rounding.
TEST_F(AudioClipDefaultRateTest, TheGamesRateNeedsNoConversion) {
    EXPECT_EQ(AudioSystem::sampleRate(), kFixtureRate);
    auto clip = AudioClip::LoadFile(testing_support::FixturePath("audio/click.mp3"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), kFixtureRate);
    DecodeResult direct = DecodeMp3File(testing_support::FixturePath("audio/click.mp3"));
    ASSERT_TRUE(direct.pcm);
    ASSERT_EQ(clip->pcmAt(kFixtureRate)->samples, direct.pcm->samples) << "the decoder's samples, untouched";
}

TEST_F(AudioClipLoadTest, BrokenResourceLogsOnceAndAnswersNone) {
    // Resource names leave out the extension, so broken.mp3 is asked for as "tests-audio/broken".
    // The files are written before the first load of either name.
    auto folder = Resources::Root() / "tests-audio";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "broken.mp3") << "this is not audio";
    std::filesystem::copy_file(testing_support::FixturePath("audio/click.wav"), folder / "good.wav");
    auto good = Resources::Load<AudioClip>("tests-audio/good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->name, "good");
    EXPECT_EQ(Resources::Load<AudioClip>("tests-audio/good"), good) << "loaded once";
    // Asking three times must give an empty answer each time but only one log line, so a game that
    // keeps requesting a bad clip does not flood the log.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Resources::Load<AudioClip>("tests-audio/broken"));
    EXPECT_EQ(logs->CountContaining("tests-audio/broken could not be decoded"), 1);
    EXPECT_FALSE(Resources::Load<AudioClip>("tests-audio/absent"));
}
