// Fuzzes the chart loader on any text: the short-form expansion, the parse, the shape check and
// the model, the ball-hop tiles, and the song clock's row feed, skip and revival walk over
// whatever chart came out. Nothing may crash, hang or grow without bound.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chart/HopLevelData.h"
#include "chart/LevelData.h"
#include "chart/MusicController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fuzz/FuzzEngine.h"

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
    if (chart->ReadChart(text, "fuzz")) WalkFeed(std::move(chart));
    game::HopLevelData hop;
    hop.ReadHopChart(text, "fuzz");
    return 0;
}
