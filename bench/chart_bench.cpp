// Charts and the song clock.
//
// BM_ChartLoadVsParse/0 times, round by round and in alternating order, the chart loader's whole
// load of a 5 MB chart written with the short keys, as the demo's hard charts are, from the
// persistent data folder (file, one-pass read, model, and freeing it), and simdjson's own parse of
// the same text (its DOM parser, reused, on a padded copy made once). It reports the ratio of the
// two per round: median, min and max. The target: the load within 3 times the bare parse.
// BM_ChartLoadVsParse/1 does the same for the reference tree reader (file, expansion over the
// whole text, node tree, model), which is how the loader read charts before. The two run apart:
// the tree reader's large trees would leave the heap in a state that slows whatever runs next.
// BM_ChartLoad is the loader's whole load alone; BM_JsonParse parses the same text with the JSON
// library alone (its document model) and with our node tree.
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
#include <vector>
#include <nlohmann/json.hpp>
#include <simdjson.h>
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
#include "services/ImageDownloader.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string>& Summaries() {
    static std::map<std::string, std::string> lines;
    return lines;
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

// An engine on a temporary data folder holding the big chart as "bench-chart.json".
class ChartFolder {
public:
    ChartFolder() : quiet_("tapline-bench-chart") {
        engine::EngineConfig config;
        config.dataDir = quiet_.dir();
        config.openLogFile = false;
        engine::Engine::Init(std::move(config));
        std::ofstream(quiet_.dir() / "bench-chart.json", std::ios::binary) << BigChart();
    }
    ~ChartFolder() { engine::Engine::Shutdown(); }

private:
    Quiet quiet_;
};

size_t SectionCount(const game::LevelData& chart) {
    size_t sections = 0;
    for (const auto& segment : chart.segments)
        for (const auto& row : segment.notes) sections += row->size();
    return sections;
}

void BM_ChartLoad(benchmark::State& state) {
    ChartFolder folder;
    size_t sections = 0;
    for (auto _ : state) {
        game::LevelData chart("bench", "bench-chart", nullptr);
        sections = SectionCount(chart);
        benchmark::DoNotOptimize(sections);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigChart().size()));
    state.counters["sections"] = static_cast<double>(sections);
}
BENCHMARK(BM_ChartLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

// One round: the load (or the tree reader's) and the bare parse, in alternating order.
void BM_ChartLoadVsParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool reference = state.range(0) == 1;
    ChartFolder folder;
    const simdjson::padded_string padded(BigChart());
    simdjson::dom::parser parser;
    if (parser.parse(padded).error()) {  // also sizes the parser once, outside the rounds
        state.SkipWithError("simdjson refused the chart");
        return;
    }
    std::vector<double> loads, parses, ratios;
    size_t sections = 0;
    int round = 0;
    for (auto _ : state) {
        double load = 0, parse = 0;
        for (int k = 0; k < 2; ++k) {
            const auto start = Clock::now();
            if ((round + k) % 2 == 0) {
                if (reference) {
                    game::LevelData chart;
                    chart.ReadChartTree(game::ImageDownloader::loadText("/bench-chart.json"), "bench");
                    sections = SectionCount(chart);
                } else {
                    game::LevelData chart("bench", "bench-chart", nullptr);
                    sections = SectionCount(chart);
                }
                load = std::chrono::duration<double>(Clock::now() - start).count();
            } else {
                simdjson::dom::element doc;
                if (parser.parse(padded).get(doc)) state.SkipWithError("simdjson refused the chart");
                benchmark::DoNotOptimize(doc);
                parse = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        ++round;
        benchmark::DoNotOptimize(sections);
        state.SetIterationTime(load);
        loads.push_back(load);
        parses.push_back(parse);
        ratios.push_back(load / parse);
    }
    const Spread ratio = SpreadOf(ratios);
    state.counters["load_ms"] = SpreadOf(loads).median * 1000;
    state.counters["parse_ms"] = SpreadOf(parses).median * 1000;
    state.counters["ratio"] = ratio.median;
    state.counters["sections"] = static_cast<double>(sections);
    state.SetLabel(reference ? "reference tree reader" : "chart loader");
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s on %.1f MB against simdjson's bare parse, %d interleaved rounds: %.2f ms against %.2f ms "
                  "(medians); ratio median %.2f, min %.2f, max %.2f%s",
                  reference ? "reference tree reader (the loader before)" : "chart load",
                  static_cast<double>(BigChart().size()) / (1 << 20), round, SpreadOf(loads).median * 1000,
                  SpreadOf(parses).median * 1000, ratio.median, ratio.min, ratio.max,
                  reference ? "" : " (target <= 3)");
    Summaries()[reference ? "chart 2" : "chart 1"] = line;
}
BENCHMARK(BM_ChartLoadVsParse)->Arg(0)->Arg(1)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const auto& [key, line] : Summaries()) std::printf("%s\n", line.c_str());
    return 0;
}
