// Fixed cost of the frame loop: one Engine::Step over a scene of 1,000 objects, each with one
// component that does almost nothing in Update.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

class Spin : public engine::ComponentOf<Spin> {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
    auto dir = std::filesystem::temp_directory_path() / "tapline-bench-frame";
    engine::EngineConfig config;
    config.dataDir = dir;
    config.openLogFile = false;
    engine::Engine::Init(std::move(config));
    const int objects = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::Create("root");
    for (int i = 0; i < objects; ++i)
        engine::GameObject::Create("o" + std::to_string(i), root->transform())->AddComponent<Spin>();
    engine::Engine::Step();
    for (auto _ : state) engine::Engine::Step();
    state.counters["objects"] = objects;
    engine::Engine::Shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
