// One frame of the tween engine with a match's worth of running tweens (pulses, shakes, sequences
// on loop, value tweens), and the heap allocations that frame makes (the target is none).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"


namespace {

namespace tween = engine::tween;

// The i % 4 switch shares the objects out evenly, so 100 of them give 25 of each kind. The value
// tweens keep raw pointers into values, so the vector gets its full size first and must neither
// grow nor go away while they run.
void BuildScene(int objects, std::vector<float>& values) {
    values.assign(static_cast<size_t>(objects), 0.0f);
    for (int i = 0; i < objects; ++i) {
        auto* t = engine::GameObject::Create("Tweened")->transform();
        switch (i % 4) {
            case 0: tween::Scale(t, 1.3f, 0.2f).SetLoops(-1, engine::LoopType::Yoyo); break;
            case 1: tween::ShakePosition(t, 0.5f, 0.3f).SetLoops(-1); break;
            case 2: {
                auto seq = tween::NewSequence();
                seq.Append(tween::LocalMoveY(t, 1.0f, 0.3f)).Join(tween::PunchRotation(t, {0, 0, 10}, 0.3f))
                    .AppendInterval(0.1f)
                    .AppendCallback([] {})
                    .SetLoops(-1);
                break;
            }
            default: {
                float* v = &values[static_cast<size_t>(i)];
                tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
    }
}

void BM_TweenFrame(benchmark::State& state) {
    engine::EngineConfig config;
    config.openLogFile = false;
    config.seed = 1;
    engine::Engine::Init(std::move(config));
    std::vector<float> values;
    BuildScene(static_cast<int>(state.range(0)), values);
    // A fixed step, scaled and unscaled alike, keeps real elapsed time out of the measured work.
    engine::Time::deltaTime = engine::Time::unscaledDeltaTime = 1.0f / 60.0f;
    // 120 steps of 1/60 s make 2 s, more than the longest duration above (0.7 s).
    for (int i = 0; i < 120; ++i) engine::detail::TweenManager::Update();  // past every first start

    // Read after the warm-up, so allocations made while building and starting the tweens stay out
    // of the result.
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        engine::detail::TweenManager::Update();
        ++frames;
    }
    // The floor of 1 avoids a division by zero when no iteration ran.
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(std::max(1L, frames));
    // Has to be read while the engine is still up.
    state.counters["tweens"] = tween::ActiveCount();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
