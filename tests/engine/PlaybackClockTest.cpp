// The device clock replayed: callbacks at made-up wake-up times, read every millisecond, against
// the position a steady device clock would have then.

#include "engine/audio/PlaybackClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine::audio;

namespace {

constexpr double kRate = 44100;
constexpr int kBlock = 512;

struct Callback {
    double time;
    uint64_t frame;
};

// Blocks due every kBlock frames of a device running at `deviceRate`, each woken `wake(k)`
// seconds after (or before) it was due.
std::vector<Callback> Callbacks(double seconds, double deviceRate, const std::function<double(int)>& wake) {
    std::vector<Callback> out;
    for (int k = 0; k * kBlock < seconds * deviceRate; ++k)
        out.push_back({1.0 + k * kBlock / deviceRate + wake(k), static_cast<uint64_t>(k) * kBlock});
    return out;
}

// One voice playing at normal speed from the device's first frame.
std::vector<VoiceState> Playing(uint64_t frame, int frames) {
    VoiceState v;
    v.voice = 7;
    v.start = static_cast<FixedPos>(frame) << kFixedShift;
    v.step = kFixedOne;
    v.now = v.start + v.step * static_cast<FixedPos>(frames);
    v.length = FixedPos{1000000} << kFixedShift;
    return {v};
}

}  // namespace

TEST(PlaybackClock, FollowsASteadyDeviceThroughUnevenCallbacks) {
    struct Case {
        const char* name;
        double deviceRate;  // the device's true rate (its crystal is off the nominal one)
        double latency;
        std::function<double(int)> wake;
        double maxErrorMs;
        // Seconds of callbacks before the readings count: the device opens at start-up, long
        // before a song. A wandering phase needs a few of its cycles to average out.
        double settle = 1.0;
    };
    std::mt19937 rng(11);
    std::normal_distribution<double> small(0.0, 0.0003);
    std::vector<double> jitter(2000);
    // Mostly a fraction of a millisecond, one callback in fifteen 2-4 ms early or late.
    for (size_t k = 0; k < jitter.size(); ++k)
        jitter[k] = 0.002 + small(rng) + (k % 15 == 7 ? (k % 2 ? 0.003 : -0.0035) : 0.0);
    const Case cases[] = {
        {"on time", kRate, 0, [](int) { return 0.002; }, 0.05},
        {"jittered", kRate, 0, [&](int k) { return jitter[static_cast<size_t>(k)]; }, 0.3},
        {"jittered, one block of latency", kRate, kBlock, [&](int k) { return jitter[static_cast<size_t>(k)]; }, 0.3},
        {"device 0.05% fast, jittered", kRate * 1.0005, 0, [&](int k) { return jitter[static_cast<size_t>(k)]; }, 0.3},
        {"one callback 9 ms late", kRate, 0, [](int k) { return k == 200 ? 0.011 : 0.002; }, 0.3},
        // A sound server's wake-ups: their phase creeps by 3 ms over 2.5 s and starts over, and
        // now and then a run of callbacks comes a quarter block early.
        {"wandering phase", kRate, kBlock,
         [](int k) {
             const double t = k * kBlock / kRate;
             return 0.002 + 0.003 * (t / 2.5 - std::floor(t / 2.5) - 0.5) + (k % 97 < 12 ? -0.0029 + 0.0029 * 12 / 97 : 0.0029 * 12 / 97);
         },
         1.0, 5.0},
        {"late by a whole block, twice", kRate, kBlock, [](int k) { return k == 150 || k == 300 ? 0.0136 : 0.002; }, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto callbacks = Callbacks(c.settle + 5.0, c.deviceRate, c.wake);
        PlaybackClock clock(kRate, c.latency);
        size_t fed = 0;
        double worst = 0, last = -1;
        int backwards = 0;
        for (double t = callbacks.front().time; t < callbacks.back().time; t += 0.001) {
            while (fed < callbacks.size() && callbacks[fed].time <= t) {
                clock.OnBlock(callbacks[fed].time, callbacks[fed].frame, kBlock, Playing(callbacks[fed].frame, kBlock));
                ++fed;
            }
            const double heard = clock.HeardFrame(t);
            if (heard < last) ++backwards;
            last = heard;
            const VoiceReading voice = clock.Read(7, t);
            ASSERT_TRUE(voice.found);
            EXPECT_DOUBLE_EQ(voice.frames, heard) << "the voice plays from the stream's first frame";
            if (t < 1.0 + c.settle) continue;
            // Callbacks wake 2 ms after their block is due on average; that steady offset is the
            // device's and cannot be seen, so the reference line runs through it.
            const double truth = (t - 1.002) * c.deviceRate - c.latency;
            worst = std::max(worst, std::fabs(heard - truth) / c.deviceRate * 1000);
        }
        EXPECT_EQ(backwards, 0);
        EXPECT_LT(worst, c.maxErrorMs);
    }
}

// Pause, resume, seek and a late start, one block of latency: each shows when its block is heard.
TEST(PlaybackClock, VoiceChangesAreHeardOneLatencyLater) {
    const double block = kBlock / kRate;
    // The voice's state at the start of each block: playing, paused in blocks 10-12, sought to
    // frame 50000 at block 16; voice 9 starts at block 20 from frame 100.
    FixedPos pos = 0;
    std::vector<std::vector<VoiceState>> snapshots;
    for (int k = 0; k < 30; ++k) {
        if (k == 16) pos = FixedPos{50000} << kFixedShift;
        VoiceState v;
        v.voice = 7;
        v.length = FixedPos{1000000} << kFixedShift;
        v.paused = k >= 10 && k < 13;
        v.step = v.paused ? 0 : kFixedOne;
        v.start = pos;
        pos += v.step * kBlock;
        v.now = pos;
        std::vector<VoiceState> list{v};
        if (k >= 20) {
            VoiceState late = v;
            late.voice = 9;
            late.step = kFixedOne;
            late.start = (FixedPos{100} + FixedPos(k - 20) * kBlock) << kFixedShift;
            late.now = late.start + late.step * kBlock;
            list.push_back(late);
        }
        snapshots.push_back(list);
    }
    auto readAt = [&](double blocks, uint32_t voice = 7) {
        PlaybackClock replay(kRate, kBlock);
        const double t = blocks * block;
        for (int k = 0; k < 30 && k * block <= t; ++k) replay.OnBlock(k * block, static_cast<uint64_t>(k) * kBlock, kBlock, snapshots[static_cast<size_t>(k)]);
        return replay.Read(voice, t);
    };
    struct Row {
        double at;  // in blocks since the first callback
        uint32_t voice;
        double frames;
        bool paused;
    };
    const Row rows[] = {
        {0.5, 7, 0, false},                  // nothing heard yet: one block of latency
        {5.5, 7, 4.5 * kBlock, false},       // playing
        {10.5, 7, 9.5 * kBlock, true},       // paused in the mixer, still heard playing
        {11.5, 7, 10 * kBlock, true},        // the pause is heard: it holds
        {13.5, 7, 10 * kBlock, false},       // resumed in the mixer, not heard yet
        {14.5, 7, 10.5 * kBlock, false},     // heard playing again
        {16.5, 7, 50000, false},             // a seek waits at its target until it is heard
        {17.5, 7, 50000 + 0.5 * kBlock, false},
        {20.5, 9, 100, false},               // a late start waits at its first frame
        {21.5, 9, 100 + 0.5 * kBlock, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("voice " + std::to_string(row.voice) + " at block " + std::to_string(row.at));
        const VoiceReading r = readAt(row.at, row.voice);
        ASSERT_TRUE(r.found);
        EXPECT_NEAR(r.frames, row.frames, 1.0);
        EXPECT_EQ(r.paused, row.paused);
    }
    EXPECT_FALSE(readAt(25, 8).found) << "a voice the mixer does not have";
}

// A latency measured once the stream runs: a longer one holds the reading until the stream has
// caught up with it, a shorter one moves it on; neither sends it back.
TEST(PlaybackClock, ALatencyMeasuredLaterNeverSendsTheReadingBack) {
    struct Case {
        const char* name;
        double latency;  // measured after two seconds, in place of one block
    };
    const Case cases[] = {{"longer", kBlock + 300.0}, {"shorter", kBlock - 300.0}, {"none reported", -5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto callbacks = Callbacks(4.0, kRate, [](int) { return 0.0; });
        PlaybackClock clock(kRate, kBlock);
        size_t fed = 0;
        double last = -1;
        int backwards = 0;
        for (double t = callbacks.front().time; t < callbacks.back().time; t += 0.001) {
            while (fed < callbacks.size() && callbacks[fed].time <= t) {
                clock.OnBlock(callbacks[fed].time, callbacks[fed].frame, kBlock, Playing(callbacks[fed].frame, kBlock));
                ++fed;
            }
            if (t >= 3.0 && clock.latencyFrames() == kBlock) clock.SetLatency(c.latency);
            const double heard = clock.HeardFrame(t);
            if (heard < last) ++backwards;
            last = heard;
        }
        EXPECT_EQ(backwards, 0);
        const double latency = std::max(0.0, c.latency);
        EXPECT_EQ(clock.latencyFrames(), latency);
        // Long after the change the reading runs the new latency behind the stream.
        const double end = callbacks.back().time;
        EXPECT_NEAR(clock.HeardFrame(end), (end - 1.0) * kRate - latency, 1.0);
    }
}
