// A whole demo song simulated headless, as `tapline --headless` plays it: the null renderer and
// audio on the stepping clock, from the launcher's choice through the song (played by the tests'
// perfect player, so every note is hit) to the result screen. "x_realtime" is the game time the
// run covered over the wall time it took (the stage set-up and the decoding of both tracks
// included); "play_x_realtime" counts the frames of the song alone, while it plays. "set_up_ms" is
// the wall time from the choice to the first frame of play (stage, characters, both tracks, the
// countdown), "play_ms" that of the frames of play. "allocs/frame" is the heap allocations per frame
// of play after its first 2 seconds (the warm-up: buffers finding their size), up to the frame that
// ends the song; steady play keeps it at 0.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/support/CountingAllocator.h"
#include "content/Content.h"
#include "content/scenes/LauncherScene.h"
#include "core/SceneController.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "match/GameController.h"
#include "menus/SongLauncher.h"
#include "tests/support/PerfectScript.h"

namespace {

using Clock = std::chrono::steady_clock;

// Play before this much game time is warm-up and not counted in "allocs/frame".
constexpr double kWarmUpSeconds = 2.0;

struct Run {
    double setUpWallSeconds = 0;  // from the choice to the first frame of play
    double gameSeconds = 0;
    double wallSeconds = 0;
    double playGameSeconds = 0;
    double playWallSeconds = 0;
    long steadyAllocations = 0;  // during the frames of play after the warm-up
    long steadyFrames = 0;
    bool reachedResult = false;
};

bool InResult() {
    return engine::SceneManager::GetActiveScene().name == game::SceneController::SCENE_GAME_RESULT;
}

Run Simulate(const std::string& songId, game::Difficulty difficulty, const std::filesystem::path& dataDir) {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.openLogFile = false;
    config.seed = 1;
    engine::Engine::Init(std::move(config));
    content::RegisterAll();
    engine::SceneManager::LoadScene(content::kLauncherScene);
    engine::Engine::Step();
    engine::Engine::Step();

    Run run;
    const auto start = Clock::now();
    const double startTime = engine::Time::unscaledTimeAsDouble;
    if (auto* launcher = engine::FindObjectOfType<game::SongLauncher>()) launcher->Play(songId, difficulty);
    // Twice the longest demo song is plenty for the countdown, the end and the way to the result.
    const int maxFrames = 60 * 120;
    bool fed = false;
    for (int i = 0; i < maxFrames && !InResult(); ++i) {
        game::GameController* match = game::GameController::THIS.get();
        const bool playing = match && match->gameState == game::GameState::PLAYING;
        if (playing && !fed) {
            fed = true;
            run.setUpWallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            engine::Input::AddSource(testing_support::PerfectScript::FromMatch(*match).Feed(match));
        }
        const bool warm = playing && run.playGameSeconds >= kWarmUpSeconds;
        const long allocationsBefore = bench::AllocationCount();
        const auto before = Clock::now();
        engine::Engine::Step();
        if (playing) {
            run.playWallSeconds += std::chrono::duration<double>(Clock::now() - before).count();
            run.playGameSeconds += engine::Time::unscaledDeltaTime;
        }
        // The frame that ends the song (and starts the way to the result) is no longer play.
        game::GameController* after = game::GameController::THIS.get();
        const bool steady = warm && after && after->gameState == game::GameState::PLAYING;
        if (steady) {
            run.steadyAllocations += bench::AllocationCount() - allocationsBefore;
            ++run.steadyFrames;
        }
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.gameSeconds = engine::Time::unscaledTimeAsDouble - startTime;
    run.reachedResult = InResult();
    engine::Engine::Shutdown();
    return run;
}

void BM_WholeSong(benchmark::State& state, const char* songId) {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
    const auto dir = std::filesystem::temp_directory_path() / "tapline-bench-song";
    Run total;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        const Run run = Simulate(songId, game::Difficulty::normal, dir);
        state.SetIterationTime(run.wallSeconds);
        total.gameSeconds += run.gameSeconds;
        total.wallSeconds += run.wallSeconds;
        total.playGameSeconds += run.playGameSeconds;
        total.playWallSeconds += run.playWallSeconds;
        total.setUpWallSeconds += run.setUpWallSeconds;
        total.steadyAllocations += run.steadyAllocations;
        total.steadyFrames += run.steadyFrames;
        if (!run.reachedResult) state.SkipWithError("the run did not reach the result screen");
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_s"] = total.gameSeconds / runs;
    state.counters["set_up_ms"] = total.setUpWallSeconds / runs * 1000;
    state.counters["play_ms"] = total.playWallSeconds / runs * 1000;
    state.counters["x_realtime"] = total.wallSeconds > 0 ? total.gameSeconds / total.wallSeconds : 0;
    state.counters["allocs/frame"] = total.steadyFrames > 0 ? static_cast<double>(total.steadyAllocations) /
                                                                  static_cast<double>(total.steadyFrames)
                                                            : 0;
    state.counters["play_x_realtime"] = total.playWallSeconds > 0 ? total.playGameSeconds / total.playWallSeconds : 0;
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_WholeSong, sunrise, "demo-sunrise")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeSong, nightdrive, "demo-nightdrive")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
