// The interface side of a frame of play: the draw list of the song scene as the player sees it a
// few seconds into the demo song, its HUD (health and time bars, score line, the hidden pause,
// revive and end panels with their canvases, masks and groups) on top of the notes. The scene is
// frozen there and only the draw list is built, again and again, so the figure is the cost of
// finding, ordering and emitting what the canvases draw. Also counts the heap allocations of a
// build ("allocs/frame", which should be 0) and the commands it makes.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/CountingAllocator.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "match/GameController.h"

namespace {

// Plays the song scene until it has been playing for `playFrames` frames; false if it never does.
bool ReachPlay(int playFrames) {
    engine::SceneManager::LoadScene("PlaySong");
    for (int i = 0; i < 60 * 30; ++i) {
        engine::Engine::Step();
        game::GameController* match = game::GameController::THIS.get();
        if (match && match->gameState == game::GameState::PLAYING && --playFrames <= 0) return true;
    }
    return false;
}

void BM_HudDrawList(benchmark::State& state) {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
    const auto dir = std::filesystem::temp_directory_path() / "tapline-bench-hud";
    std::filesystem::remove_all(dir);
    engine::EngineConfig config;
    config.dataDir = dir;
    config.openLogFile = false;
    config.seed = 1;
    engine::Engine::Init(std::move(config));
    content::RegisterAll();
    if (!ReachPlay(180)) state.SkipWithError("the song never started");
    engine::DrawList list;
    // A second of builds first: the strings handed from one frame's commands to the next take
    // some twenty frames to reach the room each name needs.
    for (int i = 0; i < 60; ++i) engine::Render::BuildFrame(list);
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        engine::Render::BuildFrame(list);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["graphics"] = static_cast<double>(engine::FindObjectsOfType<engine::Graphic>(true).size());
    engine::Engine::Shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HudDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
