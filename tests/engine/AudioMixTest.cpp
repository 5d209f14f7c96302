// The real-time mixer, rendered directly: batches act on one sample, gains and dB parameters
// scale the output, pitch is a playback rate, and clips end or loop where they should.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Mixer.h"

using namespace engine;
using namespace engine::audio;

namespace {

// A mono clip: silence with a single full-scale sample at `at` (or a constant level everywhere).
PcmBuffer Impulse(int frames, int at) {
    // The index is used unchecked, so `at` must lie in 0 to frames - 1.
    PcmBuffer p;
    p.channels = 1;
    p.sampleRate = 48000;
    p.samples.assign(static_cast<size_t>(frames), 0.0f);
    p.samples[static_cast<size_t>(at)] = 1.0f;
    return p;
}
// Samples are interleaved: channel c of frame f sits at f * channels + c, so in a stereo level
// frame 100's left sample is samples[200].
PcmBuffer Level(int frames, float value, int channels = 1) {
    PcmBuffer p;
    p.channels = channels;
    p.sampleRate = 48000;
    p.samples.assign(static_cast<size_t>(frames * channels), value);
    return p;
}

// The command stores the address of `pcm`, not its samples. Pass a named buffer that outlives the
// mixer's use of it; a temporary would be gone before Apply runs.
MixCommand Start(uint32_t voice, const PcmBuffer& pcm, float gain = 1.0f, float pitch = 1.0f, bool loop = false) {
    MixCommand c;
    c.kind = MixCommand::Kind::Start;
    c.voice = voice;
    c.pcm = &pcm;
    c.gain = gain;
    c.pitch = pitch;
    c.loop = loop;
    return c;
}
// Fields other than kind and voice keep their defaults, so a SetPitch command still needs its
// pitch filled in by the caller.
MixCommand Cmd(MixCommand::Kind kind, uint32_t voice) {
    MixCommand c;
    c.kind = kind;
    c.voice = voice;
    return c;
}

// The output is interleaved stereo, two floats per frame. It is prefilled with 7 so that a sample
// the mixer fails to overwrite, or adds to, shows up as a wrong value instead of passing for
// silence.
std::vector<float> Render(Mixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 7.0f);
    m.Render(out.data(), frames);
    return out;
}

// Returns a frame index, not an index into `out`: a hit at out[200] on channel 0 gives 100. A
// silent channel gives -1.
int FirstNonZero(const std::vector<float>& out, int channel, float threshold = 1e-6f) {
    for (size_t i = static_cast<size_t>(channel); i < out.size(); i += 2)
        if (std::fabs(out[i]) > threshold) return static_cast<int>(i / 2);
    return -1;
}

// An unknown or finished voice yields a default VoiceState, which can look like a voice at its
// start; check Has first where the difference matters.
VoiceState StateOf(const Mixer& m, uint32_t voice) {
    std::vector<VoiceState> all;
    m.Snapshot(all);
    for (const auto& v : all)
        if (v.voice == voice) return v;
    return {};
}

}  // namespace

TEST(Mixer, OneBatchStartsTwoVoicesOnTheSameSample) {
    PcmBuffer inst = Impulse(2000, 100);
    inst.samples[100] = 0.5f;
    PcmBuffer vocals = Level(2000, 0.0f, 2);
    vocals.samples[200] = 0.25f;  // frame 100, left channel only
    Mixer m;
    Render(m, 300);  // the mixer has been running for a while
    const MixCommand batch[] = {Start(1, inst), Start(2, vocals)};
    m.Apply(batch, 2);
    auto out = Render(m, 512);
    // Counted from the start of this block, not from the mixer's first frame: the 300 frames
    // rendered before the batch do not shift the voices.
    EXPECT_EQ(FirstNonZero(out, 0), 100);
    EXPECT_FLOAT_EQ(out[200], 0.75f) << "both tracks land on frame 100";
    EXPECT_FLOAT_EQ(out[201], 0.5f) << "the mono track feeds both channels";

    // A seek and a speed change of both, in one batch, keep them in step.
    MixCommand seek1 = Cmd(MixCommand::Kind::Seek, 1), seek2 = Cmd(MixCommand::Kind::Seek, 2);
    MixCommand fast1 = Cmd(MixCommand::Kind::SetPitch, 1), fast2 = Cmd(MixCommand::Kind::SetPitch, 2);
    fast1.pitch = fast2.pitch = 2.0f;
    const MixCommand again[] = {seek1, seek2, fast1, fast2};
    // The seeks leave their target at its default, the clip's start. At pitch 2 each output frame
    // moves two clip frames, so the impulse at clip frame 100 is met exactly at output frame 50,
    // which is out[100].
    m.Apply(again, 4);
    out = Render(m, 512);
    EXPECT_EQ(FirstNonZero(out, 0), 50);
    EXPECT_FLOAT_EQ(out[100], 0.75f);
    EXPECT_EQ(StateOf(m, 1).now, StateOf(m, 2).now);
}

TEST(Mixer, GainAndDecibelParameters) {
    auto mixer = AudioMixer::Create("main");
    auto music = mixer->AddGroup("Music", "Master", -6.0f);
    ASSERT_TRUE(music);
    ASSERT_TRUE(mixer->ExposeParameter("Music Volume", "Music"));
    EXPECT_NEAR(music->Gain(), 0.501f, 0.001f);
    const struct {
        float db;
        // Gain is 10^(dB / 20), so 6.0206 dB doubles the level. The 50 dB case is clamped, giving
        // 10 rather than 316, and must stay last because the read-back after the loop expects the
        // clamped value.
        float gain;
    } cases[] = {{0.0f, 1.0f}, {-20.0f, 0.1f}, {6.0206f, 2.0f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}, {50.0f, 10.0f}};
    for (auto c : cases) {
        ASSERT_TRUE(mixer->SetFloat("Music Volume", c.db));
        EXPECT_NEAR(music->Gain(), c.gain, 1e-3f) << c.db << " dB";
    }
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat("Music Volume", value));
    EXPECT_FLOAT_EQ(value, AudioMixer::kMaxDb);
    EXPECT_TRUE(mixer->ClearFloat("Music Volume"));
    EXPECT_TRUE(mixer->GetFloat("Music Volume", value));
    EXPECT_FLOAT_EQ(value, -6.0f) << "cleared back to the authored value";
    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    // Parents scale their children.
    ASSERT_TRUE(mixer->SetFloat("Music Volume", 0.0f));
    ASSERT_TRUE(mixer->ExposeParameter("Master Volume", "Master"));
    // Music was just set to 0 dB, a gain of 1, so its total gain is Master's alone: 10^(-20 / 20)
    // = 0.1.
    mixer->SetFloat("Master Volume", -20.0f);
    EXPECT_NEAR(music->Gain(), 0.1f, 1e-4f);

    // The gain a voice is given scales what it renders.
    const PcmBuffer level = Level(1000, 0.5f);
    Mixer m;
    // The gain is copied into the command as a number here, so this bare Mixer knows nothing of
    // the group. The level comes out as 0.5 * 0.1 = 0.05.
    const MixCommand start[] = {Start(1, level, music->Gain())};
    m.Apply(start, 1);
    auto out = Render(m, 64);
    EXPECT_NEAR(out[0], 0.05f, 1e-6f);
}

TEST(Mixer, MixerAssetsFromJson) {
    std::string error;
    auto json = JsonNode::Parse(
        R"({"groups":[{"name":"Master"},{"name":"Music","volume":-10},{"name":"Sub","parent":"Music"}],
            "exposed":{"Music Volume":"Music"}})");
    auto mixer = AudioMixer::FromJson(*json, "m", &error);
    ASSERT_TRUE(mixer) << error;
    // Sub has no volume of its own and inherits Music's -10 dB: 10^(-10 / 20) = 0.3162.
    EXPECT_NEAR(mixer->FindGroup("Sub")->Gain(), 0.3162f, 1e-3f);
    EXPECT_EQ(mixer->FindGroup("Sub")->parent()->name, "Music");
    EXPECT_EQ(mixer->FindGroup("Sub")->audioMixer(), mixer.get());

    // In order: groups missing, groups empty, a parent listed after its child, a duplicate name,
    // an exposed parameter naming an unknown group, and `exposed` given as an array.
    const char* broken[] = {
        R"({})",
        R"({"groups":[]})",
        R"({"groups":[{"name":"Master"},{"name":"A","parent":"B"},{"name":"B"}]})",
        R"({"groups":[{"name":"Master"},{"name":"Master"}]})",
        R"({"groups":[{"name":"Master"}],"exposed":{"X":"Nowhere"}})",
        R"({"groups":[{"name":"Master"}],"exposed":[1]})",
    };
    for (const char* text : broken) {
        auto j = JsonNode::Parse(text);
        // Each text is valid JSON, so the rejection has to come from FromJson and not from the
        // parser.
        ASSERT_TRUE(j) << text;
        // Cleared per case, or a message left by the previous one would satisfy the check below.
        error.clear();
        EXPECT_FALSE(AudioMixer::FromJson(*j, "m", &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(Mixer, PitchIsAPlaybackRate) {
    const PcmBuffer clip = Level(48000, 0.25f);
    Mixer m;
    const MixCommand start[] = {Start(1, clip, 1.0f, 2.0f), Start(2, clip, 1.0f, 0.5f), Start(3, clip, 1.0f, 0.0f)};
    m.Apply(start, 3);
    // With a null output the voices still advance: 4800 frames at pitch 2 move 9600 clip frames,
    // well short of the clip's 48000, so no voice ends.
    m.Render(nullptr, 4800);
    EXPECT_EQ(FromFixed(StateOf(m, 1).now), 9600.0);
    EXPECT_EQ(FromFixed(StateOf(m, 2).now), 2400.0);
    EXPECT_EQ(FromFixed(StateOf(m, 3).now), 0.0) << "pitch 0 holds the position";

    // Mixing and advancing without output reach the same place.
    Mixer a, b;
    MixCommand odd = Start(1, clip, 1.0f, 1.37f);
    a.Apply(&odd, 1);
    b.Apply(&odd, 1);
    for (int i = 0; i < 10; ++i) {
        Render(a, 333);
        b.Render(nullptr, 333);
    }
    // The positions are compared exactly, so both paths must step 1.37 with the same rounding over
    // the ten blocks.
    EXPECT_EQ(StateOf(a, 1).now, StateOf(b, 1).now);
}

TEST(Mixer, ClipsEndOrLoop) {
    const PcmBuffer clip = Level(1000, 0.5f);
    Mixer m;
    const MixCommand start[] = {Start(1, clip), Start(2, clip, 1.0f, 1.0f, true)};
    m.Apply(start, 2);
    auto out = Render(m, 1500);
    // Frame 999 is the clip's last, where both voices sound: 0.5 + 0.5. From frame 1000 the
    // looping voice is alone.
    EXPECT_FLOAT_EQ(out[999 * 2], 1.0f);
    EXPECT_FLOAT_EQ(out[1000 * 2], 0.5f) << "the one-time voice stops after its last frame";
    EXPECT_FALSE(m.Has(1));
    ASSERT_TRUE(m.Has(2));
    VoiceState looping = StateOf(m, 2);
    // 1500 frames through a 1000-frame clip is one finished pass plus 500 frames.
    EXPECT_EQ(FromFixed(looping.now), 500.0);
    EXPECT_EQ(looping.passesNow, 1u);

    // Pause holds, resume goes on, stop removes; commands for unknown voices are ignored.
    const MixCommand pause[] = {Cmd(MixCommand::Kind::Pause, 2), Cmd(MixCommand::Kind::Stop, 99)};
    m.Apply(pause, 2);
    out = Render(m, 100);
    EXPECT_EQ(FirstNonZero(out, 0), -1);
    EXPECT_EQ(FromFixed(StateOf(m, 2).now), 500.0);
    // Commands in a batch act in order, and the count is zero without another Render, so Stop
    // removes the voice within Apply.
    const MixCommand stop[] = {Cmd(MixCommand::Kind::Resume, 2), Cmd(MixCommand::Kind::Stop, 2)};
    m.Apply(stop, 2);
    EXPECT_EQ(m.voiceCount(), 0u);
}

// A converted clip, mono or stereo, at any speed and looping over its end, mixes to the same
// samples whatever the block size: nothing jumps or repeats where one block ends.
TEST(Mixer, BlockSizeDoesNotChangeTheOutput) {
    // The second channel runs at twice the frequency of the first, so mixed-up channels would
    // change the output. Resampling turns 3000 frames into about 3265.
    auto sine = [](int channels) {
        PcmBuffer p;
        p.channels = channels;
        p.sampleRate = 44100;
        for (int i = 0; i < 3000; ++i)
            for (int ch = 0; ch < channels; ++ch)
                p.samples.push_back(0.5f * std::sin(0.05f * static_cast<float>(i) * static_cast<float>(ch + 1)));
        return Resample(p, 48000);
    };
    const PcmBuffer mono = sine(1), stereo = sine(2);
    // Even at pitch 0.61 this covers about 4270 clip frames, so each voice wraps at least once.
    const int kFrames = 7000;  // past both clips' ends
    for (const float pitch : {1.0f, 1.37f, 0.61f}) {
        Mixer whole;
        const MixCommand start[] = {Start(1, mono, 0.7f, pitch, true), Start(2, stereo, 0.9f, pitch, true)};
        whole.Apply(start, 2);
        const std::vector<float> expected = Render(whole, kFrames);
        // Blocks of 1 put a boundary after every frame; the other sizes do not divide 7000, so
        // their last block is a shorter one.
        for (const int block : {1, 37, 512, 333}) {
            SCOPED_TRACE("pitch " + std::to_string(pitch) + ", blocks of " + std::to_string(block));
            Mixer pieces;
            pieces.Apply(start, 2);
            std::vector<float> got;
            for (int done = 0; done < kFrames; done += block) {
                const auto part = Render(pieces, std::min(block, kFrames - done));
                got.insert(got.end(), part.begin(), part.end());
            }
            ASSERT_EQ(got.size(), expected.size());
            int differing = 0;
            // Exact comparison, counted so that a mismatch gives one failure instead of thousands.
            // The size check above keeps the index within `expected`.
            for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
            EXPECT_EQ(differing, 0);
        }
    }
}
