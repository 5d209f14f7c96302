// Fuzzes the chart loader on any text: the one-pass reader and the reference tree reader (the
// short-form expansion over the whole text, the parse, the shape check and the model), which must
// agree on whether the text is a chart and on the whole chart; the ball-hop tiles; and the song
// clock's row feed, skip and revival walk over whatever chart came out. Nothing may crash, hang
// or grow without bound.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "chart/HopLevelData.h"
#include "chart/LevelData.h"
#include "chart/MusicController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fuzz/FuzzEngine.h"
#include "tests/support/ChartDiff.h"

namespace {

game::MusicController* Clock() {
    static engine::Ref<game::MusicController> clock;
    if (!clock) clock = engine::GameObject::Create("MusicController")->AddComponent<game::MusicController>();
    return clock.get();
}

void WalkFeed(std::shared_ptr<game::LevelData> chart) {
    size_t rows = 0;
    for (const auto& segment : chart->segments) rows += segment.notes.size();
    game::MusicController* clock = Clock();
    clock->levelData = std::move(chart);
    clock->resetData();
    size_t handed = 0;
    while (clock->GetNextRow(1e30f))
        if (++handed > rows) __builtin_trap();  // a row handed out twice
    clock->resetData();
    clock->SkipNoteToTime(1.0f);
    clock->SkipNoteToTime(1e30f);
    while (clock->GetNextRow(1e30f))
        if (++handed > 2 * rows) __builtin_trap();
    clock->GetSongDetail(0, 6.25f);
    clock->resetDataForRevival(2.0f);
    clock->maxNoteBonus = 3;
    while (clock->getNextNotes(true, 1e9f)) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto chart = std::make_shared<game::LevelData>();
    const bool loaded = chart->ReadChart(text, "fuzz");
    // The loader hands the texts its one-pass reader declines to the reference; on the others the
    // two must agree.
    game::LevelData reference;
    if (loaded != reference.ReadChartTree(text, "fuzz")) {
        std::fprintf(stderr, "the loader and the reference disagree on whether this is a chart\n");
        __builtin_trap();
    }
    if (loaded) {
        if (const std::string diff = testing_support::ChartDiff(*chart, reference); !diff.empty()) {
            std::fprintf(stderr, "the loader's chart differs from the reference's: %s\n", diff.c_str());
            __builtin_trap();
        }
        WalkFeed(std::move(chart));
    }
    game::HopLevelData hop;
    hop.ReadHopChart(text, "fuzz");
    return 0;
}
