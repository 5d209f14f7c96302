// Charts and the song clock.
//
// BM_ChartLoad loads a 5 MB chart written with the short keys, as the demo's hard charts are,
// from the persistent data folder through the chart loader (file, expansion, parse, model), and
// BM_JsonParse parses the same text with the JSON library alone (its document model) and with our
// node tree. The target: the whole load within 1.5 times the library's bare parse.
// BM_DemoSongLoad loads what a match loads for a demo song before it can start: its chart at
// normal from the content ("Level/<id>") and both of its tracks decoded from mp3 to float PCM
// at the output rate, one after the other on one thread (a match decodes them on a worker).
// BM_SongClockMusicTime plays a demo song through the song clock and its audio player on the SDL
// backend with the dummy driver for 1,000 frames at 60 per second, reads the clock's music time
// every frame and compares it with the true position of the output stream.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "bench/MusicTimeTrace.h"
#include "chart/LevelData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string>& Summaries() {
    static std::map<std::string, std::string> lines;
    return lines;
}
std::map<std::string, double>& Seconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

// A chart of about `bytes` in short keys: segments of 200 rows of one or two sections each.
const std::string& BigChart(size_t bytes = 5u << 20) {
    static std::string text;
    if (!text.empty()) return text;
    text = R"({"songName":"Bench","a1":"Bench","bpm":120,"speed_offset":0.0,"c1":0,"d1":2,"e1":0,"score_star_1":1,"g1":[)";
    int rows = 0;
    for (int segment = 0; text.size() < bytes; ++segment) {
        if (segment) text += ",";
        text += R"({"segment_name":"s)" + std::to_string(segment) + R"(","b1":0,"end_time":1,"speed":1.0,"offset_time":0,"o1":[)";
        for (int r = 0; r < 200; ++r, ++rows) {
            const std::string time = std::to_string(rows * 0.25);
            text += r ? ",[" : "[";
            for (int s = 0; s < 1 + rows % 2; ++s) {
                if (s) text += ",";
                const std::string lane = std::to_string((rows + s) % 4);
                text += R"({"p1":1,"h1":)" + lane + R"(,"f1":)" + (rows % 3 ? "true" : "false") +
                        R"(,"q1":"","n1":)" + (rows % 5 ? "0.0" : "0.75") + R"(,"k1":1.6,"b1":)" + time +
                        R"(,"midi":64,"o1":[{"h1":)" + lane + R"(,"b1":)" + time +
                        R"(,"vol":1.0,"n1":0.0,"i1":0.0}],"l1":[]})";
            }
            text += "]";
        }
        text += "]}";
    }
    text += "]}";
    return text;
}

class Quiet {
public:
    explicit Quiet(const char* name) : dir_(fs::temp_directory_path() / name) {
        engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
    }
    const fs::path& dir() const { return dir_; }
    ~Quiet() { fs::remove_all(dir_); }

private:
    fs::path dir_;
};

void BM_JsonParse(benchmark::State& state) {
    const std::string& text = BigChart();
    const bool library = state.range(0) == 0;
    for (auto _ : state) {
        if (library) benchmark::DoNotOptimize(nlohmann::json::parse(text));
        else benchmark::DoNotOptimize(engine::JsonNode::Parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(library ? "JSON library" : "node tree");
}
BENCHMARK(BM_JsonParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChartLoad(benchmark::State& state) {
    Quiet quiet("tapline-bench-chart");
    engine::EngineConfig config;
    config.dataDir = quiet.dir();
    config.openLogFile = false;
    engine::Engine::Init(std::move(config));
    const std::string& text = BigChart();
    std::ofstream(quiet.dir() / "bench-chart.json", std::ios::binary) << text;
    size_t sections = 0;
    for (auto _ : state) {
        game::LevelData chart("bench", "bench-chart", nullptr);
        sections = 0;
        for (const auto& segment : chart.segments)
            for (const auto& row : segment.notes) sections += row->size();
        benchmark::DoNotOptimize(sections);
    }
    engine::Engine::Shutdown();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["sections"] = static_cast<double>(sections);
}
BENCHMARK(BM_ChartLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DemoSongLoad(benchmark::State& state, const char* songId) {
    Quiet quiet("tapline-bench-song-load");
    engine::EngineConfig config;
    config.dataDir = quiet.dir();
    config.openLogFile = false;
    engine::Engine::Init(std::move(config));
    content::RegisterAll();
    const fs::path tracks = engine::Engine::DefaultContentDir() / "resources" / "MusicData";
    const std::string id = songId;
    double chartSeconds = 0, trackSeconds = 0;
    float audioSeconds = 0;
    size_t rows = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        game::LevelData chart(id, id, nullptr);
        const auto charted = Clock::now();
        auto inst = engine::AudioClip::LoadFile(tracks / (id + "_Inst.mp3"));
        auto voices = engine::AudioClip::LoadFile(tracks / (id + "_Voices.mp3"));
        const auto done = Clock::now();
        if (!inst || !voices) {
            state.SkipWithError("a track did not decode");
            break;
        }
        rows = 0;
        for (const auto& segment : chart.segments) rows += segment.notes.size();
        chartSeconds += std::chrono::duration<double>(charted - start).count();
        trackSeconds += std::chrono::duration<double>(done - charted).count();
        audioSeconds = inst->length() + voices->length();
    }
    engine::Engine::Shutdown();
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["chart_ms"] = chartSeconds / runs * 1000;
    state.counters["tracks_ms"] = trackSeconds / runs * 1000;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["audio_s"] = audioSeconds;
}
BENCHMARK_CAPTURE(BM_DemoSongLoad, sunrise, "demo-sunrise")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_DemoSongLoad, nightdrive, "demo-nightdrive")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Times a benchmark's run, per iteration, for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                Seconds()[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

void BM_SongClockMusicTime(benchmark::State& state) {
    Quiet quiet("tapline-bench-clock");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        engine::EngineConfig config;
        config.dataDir = quiet.dir();
        config.openLogFile = false;
        config.audioBackend = engine::AudioBackendChoice::Sdl;
        engine::Engine::Init(std::move(config));
        content::RegisterAll();
        auto* sdl = dynamic_cast<engine::audio::SdlAudioBackend*>(engine::AudioSystem::backend());
        if (!sdl) {
            state.SkipWithError("the SDL backend did not open");
            engine::Engine::Shutdown();
            return;
        }
        auto* clock = engine::GameObject::Create("MusicController")->AddComponent<game::MusicController>();
        clock->musicPlayer = engine::GameObject::Create("MusicPlayer")->AddComponent<game::MusicPlayer>();
        auto song = std::make_shared<game::Song>("demo-sunrise", "demo-sunrise", "Sunrise Run", "", true, false, true, true);
        clock->Init(song, nullptr);
        clock->LoadMusic(song);
        for (int i = 0; i < 3000 && !clock->CanStartGame(); ++i) {
            engine::Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!clock->CanStartGame()) {
            state.SkipWithError("the song's tracks did not load");
            engine::Engine::Shutdown();
            return;
        }
        sdl->EnableTrace(8192);
        clock->PlayMusic();
        engine::Engine::Step();
        const uint64_t playBatch = engine::AudioSystem::lastBatch();
        std::vector<bench::Reading> readings;
        readings.reserve(1000);
        auto deadline = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 1000; ++frame) {
            deadline += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(deadline);
            engine::Engine::Step();
            readings.push_back({engine::MonotonicSeconds(), clock->GetCurrentTimePlay()});
        }
        auto trace = sdl->TakeTrace();
        const double rate = sdl->sampleRate();
        const int block = sdl->bufferFrames();
        engine::Engine::Shutdown();

        const bench::TimeErrors e = bench::MeasureTimeErrors(readings, trace, playBatch, rate);
        if (!e.ok) {
            state.SkipWithError("too few callbacks were traced");
            return;
        }
        state.counters["max_error_ms"] = e.maxMs;
        state.counters["mean_error_ms"] = e.meanMs;
        state.counters["backwards"] = e.backwards;
        char line[512];
        std::snprintf(line, sizeof line,
                      "song clock music time over %d frames (demo-sunrise, SDL dummy driver, %d-frame blocks): "
                      "max error %.3f ms, mean %.3f ms (target < 1 ms); readings that went backwards: %d (target 0)",
                      e.counted, block, e.maxMs, e.meanMs, e.backwards);
        Summaries()["clock"] = line;
    }
}
BENCHMARK(BM_SongClockMusicTime)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& s = Seconds();
    auto at = [&](const char* name) {
        auto it = s.find(name);
        return it == s.end() ? 0.0 : it->second;
    };
    const double load = at("BM_ChartLoad/min_time:2.000");
    const double library = at("BM_JsonParse/0/min_time:2.000");
    const double tree = at("BM_JsonParse/1/min_time:2.000");
    std::printf("\n");
    if (load > 0 && library > 0)
        std::printf("chart load of %.1f MB: %.1f ms; the JSON library's bare parse: %.1f ms (our node tree: %.1f ms); "
                    "load / bare parse = %.2f (target <= 1.5)\n",
                    static_cast<double>(BigChart().size()) / (1 << 20), load * 1000, library * 1000, tree * 1000,
                    load / library);
    for (const auto& [key, line] : Summaries()) std::printf("%s\n", line.c_str());
    return 0;
}
