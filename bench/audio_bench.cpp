// Audio: the cost of mixing one device block, and how far the interpolated music time strays
// from the output stream's true position.
//
// BM_MixBlock renders one 512-frame block with both tracks of a song (stereo) and 12 effect
// voices (mono, half of them pitched), and reports the time as a share of the block's duration
// ("buffer_%"; the target is under 2).
// BM_MusicTimeError runs 1,000 frames at 60 per second on the sound device the game would open
// (its own PulseAudio stream where a server answers, else the driver SDL picks or
// SDL_AUDIODRIVER names; a machine without sound gets SDL's dummy one), reads the
// instrumental's time every frame and compares it with the position being heard by a steady
// clock (MusicTimeTrace.h). It reports the largest error in milliseconds (target under 1) and how
// long after the start it fell, the mean error, the same for a reading without interpolation
// (block steps), how many readings went backwards (target 0), how far single callbacks stray
// from the steady line, and the stream's speed by the monotonic clock.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "bench/MusicTimeTrace.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/StreamBackend.h"

namespace {

using namespace engine;
using namespace engine::audio;

constexpr int kRate = 48000;
constexpr int kBlock = 512;

// One line per benchmark, from its last (longest) run, printed after the table.
std::map<std::string, std::string>& Summaries() {
    static std::map<std::string, std::string> lines;
    return lines;
}

template <class... Args>
void Summarise(const std::string& key, const char* format, Args... args) {
    char line[512];
    std::snprintf(line, sizeof line, format, args...);
    Summaries()[key] = line;
}

PcmBuffer Noise(double seconds, int channels, unsigned seed, int rate = kRate) {
    PcmBuffer p;
    p.channels = channels;
    p.sampleRate = rate;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-0.3f, 0.3f);
    p.samples.resize(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels));
    for (float& s : p.samples) s = d(rng);
    return p;
}

void BM_MixBlock(benchmark::State& state) {
    const float songPitch = static_cast<float>(state.range(0)) / 100.0f;
    const PcmBuffer inst = Noise(20.0, 2, 1);
    const PcmBuffer vocals = Noise(20.0, 2, 2);
    const PcmBuffer effect = Noise(2.0, 1, 3);
    Mixer mixer;
    std::vector<MixCommand> start;
    auto add = [&](uint32_t id, const PcmBuffer& pcm, float pitch, float gain) {
        MixCommand c;
        c.kind = MixCommand::Kind::Start;
        c.voice = id;
        c.pcm = &pcm;
        c.pitch = pitch;
        c.gain = gain;
        c.loop = true;
        start.push_back(c);
    };
    add(1, inst, songPitch, 1.0f);
    add(2, vocals, songPitch, 0.8f);
    for (uint32_t i = 0; i < 12; ++i) add(10 + i, effect, i % 2 ? std::pow(2.0f, static_cast<float>(i) / 12.0f) : 1.0f, 0.5f);
    mixer.Apply(start);
    std::vector<float> out(kBlock * 2);
    // Gains change every block, as fades do, so the ramp path is measured too.
    MixCommand fade;
    fade.kind = MixCommand::Kind::SetGain;
    fade.voice = 1;
    int64_t blocks = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fade.gain = 0.5f + 0.5f * static_cast<float>(blocks % 60) / 60.0f;
        mixer.Apply(&fade, 1);
        mixer.Render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        ++blocks;
    }
    double perBlock = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(blocks);
    double share = perBlock / (static_cast<double>(kBlock) / kRate) * 100.0;
    state.counters["voices"] = static_cast<double>(mixer.voiceCount());
    state.counters["buffer_%"] = share;
    Summarise("mix " + std::to_string(state.range(0)),
              "mix block, 2 song tracks at pitch %.2f + 12 effects: %.2f us for %d frames = %.3f%% of the block's %.2f ms (target < 2%%)",
              songPitch, perBlock * 1e6, kBlock, share, kBlock * 1000.0 / kRate);
}
BENCHMARK(BM_MixBlock)->Arg(100)->Arg(75)->Unit(benchmark::kMicrosecond);

void BM_MusicTimeError(benchmark::State& state) {
    Debug::SetConsoleLevel(LogLevel::Off);
    auto dir = std::filesystem::temp_directory_path() / "tapline-bench-audio";
    for (auto _ : state) {
        EngineConfig config;
        config.dataDir = dir;
        config.openLogFile = false;
        config.audioBackend = AudioBackendChoice::Sdl;
        config.audioBufferFrames = kBlock;
        Engine::Init(std::move(config));
        auto* device = dynamic_cast<StreamBackend*>(AudioSystem::backend());
        if (!device) {
            state.SkipWithError("no sound device backend opened");
            Engine::Shutdown();
            return;
        }
        const double rate = device->sampleRate();
        const std::string driver = device->name();
        auto clip = AudioClip::Create("song", Noise(30.0, 2, 4, static_cast<int>(rate)));
        auto* inst = GameObject::Create("inst")->AddComponent<AudioSource>();
        auto* vocals = GameObject::Create("vocals")->AddComponent<AudioSource>();
        inst->SetClip(clip);
        vocals->SetClip(clip);
        // The game opens the device at start-up, seconds before a song plays (the launcher, the
        // loading, the countdown), so its clock has callbacks to go by: five seconds here.
        auto deadline = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 300; ++frame) {
            deadline += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(deadline);
            Engine::Step();
        }
        // Taken now: a server's latency is measured over the first blocks.
        const double latency = device->latencyFrames();
        device->EnableTrace(8192);
        inst->Play();
        vocals->Play();
        Engine::Step();
        const uint64_t playBatch = AudioSystem::lastBatch();

        std::vector<bench::Reading> readings;
        readings.reserve(1000);
        for (int frame = 0; frame < 1000; ++frame) {
            deadline += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(deadline);
            Engine::Step();
            bench::Reading r;
            r.when = MonotonicSeconds();
            r.seconds = inst->time();
            readings.push_back(r);
        }
        auto trace = device->TakeTrace();
        const int block = device->bufferFrames();
        Engine::Shutdown();

        const bench::TimeErrors e = bench::MeasureTimeErrors(readings, trace, playBatch, rate, latency);
        if (!e.ok) {
            state.SkipWithError("too few callbacks were traced");
            return;
        }
        state.counters["max_error_ms"] = e.maxMs;
        state.counters["worst_after_s"] = e.worstAfter;
        state.counters["mean_error_ms"] = e.meanMs;
        state.counters["stepped_max_ms"] = e.steppedMaxMs;
        state.counters["backwards"] = e.backwards;
        state.counters["readings"] = e.counted;
        state.counters["callback_jitter_ms"] = e.callbackJitterMs;
        state.counters["stream_speed"] = e.speed;
        Summarise("time",
            "music time over %d frames (backend '%s', %d Hz, %d-frame blocks, %.0f frames of latency taken off): "
            "max error %.3f ms (%.1f s after the start), mean %.3f ms (target < 1 ms); without interpolation: max %.3f ms, mean %.3f ms; "
            "readings that went backwards: %d (target 0); callbacks up to %.3f ms off the steady line; "
            "stream at %.4f x its nominal rate by the monotonic clock",
            e.counted, driver.c_str(), static_cast<int>(rate), block, latency, e.maxMs, e.worstAfter, e.meanMs, e.steppedMaxMs,
            e.steppedMeanMs, e.backwards, e.callbackJitterMs, e.speed);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MusicTimeError)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const auto& [key, line] : Summaries()) std::printf("%s\n", line.c_str());
    return 0;
}
