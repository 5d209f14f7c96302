// One frame of a ball-hop run in steady play: the ball rolling and hopping over a road of pooled
// platforms, landing by sphere tests, the road laying a platform per landing, the opponent's tiles
// sung by the match, and the physics step; with the heap allocations that frame makes (the target
// is none). The pieces are stood up without a stage, on a song clock driven by the frame count.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonGameController.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Player.h"
#include "modes/hop/Pool.h"

namespace {

using namespace game;

// The song clock of the bench: music time is the run's frame time.
class FrameClock : public engine::ComponentOf<FrameClock, PebblonMusicController> {
public:
    float now = 0.0f;
    float GetCurrentTimePlay() const override { return now; }
    void SetTimePlayMusic(float t) override { now = t; }
    void PlayMusic() override {}
    bool CheckEndSong() override { return false; }
    void Update() override { now += engine::Time::deltaTime; }
};

engine::Ref<Pool> MakePool(const char* name, bool moving, int amount) {
    auto* prefab = engine::GameObject::Create(name);
    prefab->layer = 8;
    if (moving) prefab->tag = LevelGenerator::kMovingTag;
    auto* platform = prefab->AddComponent<Platform>();
    platform->sprite = engine::GameObject::Create("Icon", prefab->transform())->AddComponent<engine::SpriteRenderer>();
    prefab->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.2f, 1.6f};
    prefab->SetActive(false);
    auto* pool = engine::GameObject::Create(std::string(name) + "Pool")->AddComponent<Pool>();
    pool->prefab = prefab;
    pool->startAmount = amount;
    pool->Prefill();
    return pool;
}

void BuildRun(int tiles) {
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<FrameClock>();
    clock->hopData = std::make_shared<HopLevelData>();
    for (int i = 0; i < tiles; ++i)
        clock->hopData->tiles.emplace_back(i, 0.5f + 0.35f * static_cast<float>(i), i % 4, i % 3 != 2, 0.1f, "");
    clock->hopData->LinkTiles();
    clock->levelData = clock->hopData;

    auto* match = engine::GameObject::Create("Match")->AddComponent<PebblonGameController>();
    match->musicController = clock;
    auto* road = engine::GameObject::Create("Road")->AddComponent<LevelGenerator>();
    road->platformPool = MakePool("Platform", false, 12);
    road->movingPlatformPool = MakePool("MovingPlatform", true, 4);
    road->platformBackPool = MakePool("Strip", false, 12);
    road->musicController = clock;
    road->gameController = match;

    auto* ballGo = engine::GameObject::Create("Ball");
    auto* ball = ballGo->AddComponent<Player>();
    auto* part = engine::GameObject::Create("JumpingPart", ballGo->transform());
    part->AddComponent<engine::Rigidbody>()->isKinematic = true;
    part->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    ball->jumpingPart = part->transform();
    ball->jumpBody = part->GetComponent<engine::Rigidbody>();
    ball->levelGenerator = road;
    ball->musicController = clock;
    ball->gameController = match;
    ball->platformLayer = 1 << 8;
    ball->SpeedMoving = 15.0f;
    road->player = ball;

    auto* manager = engine::GameObject::Create("Manager")->AddComponent<PebblonGameManager>();
    manager->player = ball;
    manager->levelGenerator = road;
    manager->musicController = clock;
    manager->gameController = match;
    ball->gameManager = manager;
    match->gameManager = manager;
    match->gameState = GameState::PLAYING;
    manager->ResetMatch();
    ball->StartMoving();
}

void BM_HopFrame(benchmark::State& state) {
    engine::EngineConfig config;
    config.openLogFile = false;
    config.seed = 1;
    engine::Engine::Init(std::move(config));
    BuildRun(3000);  // a long song: over seventeen minutes of tiles
    for (int i = 0; i < 600; ++i) engine::Engine::Step();  // ten seconds in: every pool has cycled

    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::Step();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(std::max(1L, frames));
    engine::Engine::Shutdown();
}
// Within the chart: 30,000 frames (500 s) of a 1,050 s chart, so every frame is steady play.
BENCHMARK(BM_HopFrame)->Iterations(30000);

}  // namespace

BENCHMARK_MAIN();
