// One frame of a dense match: 300 notes alive in the scrolling container (a quarter of them long,
// half of them the opponent's; also 1,000 and 3,000, to show how the frame grows), one finger held
// on the tap line (and the two-player match's frame, two streams of 150 notes with a finger on
// each half), the match controller's frame step, every note's own checks and the engine's
// phases. Also counts the heap allocations of a frame in steady play (the "allocs/frame" counter),
// which should be 0. After the table it prints a summary: microseconds per frame and heap
// allocations per frame of each part.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "content/Content.h"
#include "content/prefabs/LuckyItemPrefabs.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/scenes/GameScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "match/GameController.h"
#include "progression/lucky/LuckyItemController.h"
#include "progression/lucky/LuckyItemManager.h"
#include "progression/lucky/LuckyStarItem.h"
#include "modes/duel/TwoJondalGameController.h"
#include "tests/support/SceneMarker.h"


namespace {

using testing_support::Marker;

// A song that never ends.
class EndlessPlayer : public engine::ComponentOf<EndlessPlayer, game::MusicPlayer> {
  public:
    float GetTime() const override { return 10.0f; }
    float GetLength() const override { return 1.0e6f; }
};

// With `twoStreams` the two-player match: the player's notes fall onto the lower line, the
// opponent's rise onto the upper one, each from just short of its line back along its half.
game::GameController* BuildDenseMatch(int notes, bool twoStreams = false) {
    engine::ConstructionScope scope;
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->orthographicSize = content::kReferenceCameraSize;

    engine::GameObject* root = engine::GameObject::Create("GameController");
    game::TwoJondalGameController* two = twoStreams ? root->AddComponent<game::TwoJondalGameController>() : nullptr;
    game::GameController* m = two ? two : root->AddComponent<game::GameController>();
    m->mainCamera = camera;
    auto* clockGo = engine::GameObject::Create("MusicController");
    auto* clock = clockGo->AddComponent<game::MusicController>();
    clock->musicPlayer = clockGo->AddComponent<EndlessPlayer>();
    clock->bpm = 120;
    m->musicController = clock;
    m->boxsContainer = engine::GameObject::Create("BoxsContainer");
    engine::Transform* anchors = Marker("LaneAnchors", {});
    for (int lane = 0; lane < 4; ++lane)
        m->defaulBoxPos.emplace_back(Marker("Lane", {content::LaneX(lane), content::kLaneAnchorY, 0}, anchors));
    m->tTapArea = Marker("TapLine", {0, content::kTapLineY, 0}, m->transform());
    if (two) {
        two->boxsContainer2 = engine::GameObject::Create("BoxsContainer2");
        engine::Transform* upperAnchors = Marker("LaneAnchors2", {});
        for (int lane = 0; lane < 4; ++lane)
            two->defaulBoxPos2.emplace_back(Marker("Lane", {content::LaneX(lane), -content::kLaneAnchorY, 0}, upperAnchors));
        m->tTapArea->SetLocalPosition({0, -content::kTwoPlayerTapLineY, 0});
        m->tTapArea2 = Marker("TapLine2", {0, content::kTwoPlayerTapLineY, 0}, m->transform());
        two->bottom2Transform = Marker("Bottom2", {0, content::kTopTriggerY, 0});
    }
    m->bottom1Transform = Marker("Bottom1", {0, content::kBottomTriggerY, 0});
    m->topTransform = Marker("Top", {0, content::kTopTriggerY, 0});
    m->boxSquareTemplate = engine::Resources::LoadPrefab(content::NotePrefabPath("default", "short"));
    m->boxSquareLongTemplate = engine::Resources::LoadPrefab(content::NotePrefabPath("default", "long"));
    m->InitLayoutDefaults();
    // Barely moving, so every note stays alive however long the benchmark runs.
    m->boxSpeed = 0.001f;
    m->timeMoving = 1.6f;
    m->timeWaitBeforStart = 0;
    m->focusSwapInterval = 1.0e9f;
    for (int i = 0; i < notes; ++i) {
        const bool isLong = i % 4 == 3;
        const bool player = i % 2 == 0;
        game::BoxBase* box =
            m->SpawnBox(0.0f, 1, 0.0f, 1.0f, isLong ? 5.0f : 1.6f, player, i % 4, 0, true, "", 0);
        // From just above the line up the field; opponent notes stay above it. Two streams: each
        // from just short of its line back into its half.
        float y = -2.0f + static_cast<float>(i) * 0.15f;
        if (two) {
            const float back = static_cast<float>(i / 2) * 0.028f;
            y = box->isNoteDownToUp ? content::kTwoPlayerTapLineY - 0.6f - back : -content::kTwoPlayerTapLineY + 0.6f + back;
        }
        box->transform()->SetLocalPosition({content::LaneX(i % 4), y, 0});
    }
    m->gameState = game::GameState::PLAYING;
    return m;
}

// A lucky star drifting down the field (hopping a lane every beat) and an activated one pulsing
// at the health bar's row, as the lucky-item service of the game scene makes them.
void AddLuckyStars() {
    auto* manager = engine::GameObject::Create("LuckyItemManager")->AddComponent<game::LuckyItemManager>();
    auto* stars = engine::GameObject::Create("LuckyStars")->AddComponent<game::LuckyStarItemController>();
    stars->itemInfo.itemPrefab = content::LuckyItemPrefabs::kLuckyStar;
    stars->itemInfo.timeActivating = 1.0e9f;
    stars->itemInfo.scoreBoostRate = 1.0f;
    manager->luckyItemsController.emplace_back(stars);
    stars->GenerateItem()->OnActivate();
    auto* live = static_cast<game::LuckyStarItem*>(stars->GenerateItem());
    live->speedRate = 0.0f;  // the match barely moves, and the star stays in the field with it
    live->numBpmChangeLane = 1;
}

// An engine holding the dense match, with one finger resting on the second lane and the
// first-frame work (starts, settles, the press) behind it; the engine ends with the object.
class DenseMatchRun {
public:
    DenseMatchRun(const char* folder, int notes, bool luckyStars = false, bool twoStreams = false)
        : dir_(std::filesystem::temp_directory_path() / folder) {
        engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
        engine::EngineConfig config;
        config.dataDir = dir_;
        config.openLogFile = false;
        engine::Engine::Init(std::move(config));
        content::RegisterAll();
        match = BuildDenseMatch(notes, twoStreams);
        if (luckyStars) AddLuckyStars();
        // A finger on the lower half; with two streams a second one on the upper half.
        for (float y : twoStreams ? std::vector<float>{-4.0f, 4.0f} : std::vector<float>{-4.0f}) {
            const engine::Vector3 finger = match->mainCamera.get()->WorldToScreenPoint({content::LaneX(1), y, 0});
            engine::RawInputEvent down;
            down.kind = engine::RawInputEvent::Kind::PointerDown;
            down.pointerId = y > 0.0f ? 1 : 0;
            down.position = {finger.x, finger.y};
            engine::Input::Push(down);
        }
        for (int i = 0; i < 120; ++i) engine::Engine::Step();
    }
    ~DenseMatchRun() {
        engine::Engine::Shutdown();
        std::filesystem::remove_all(dir_);
    }
    DenseMatchRun(const DenseMatchRun&) = delete;
    DenseMatchRun& operator=(const DenseMatchRun&) = delete;

    game::GameController* match = nullptr;

private:
    std::filesystem::path dir_;
};

// Runs `frame` once per benchmark iteration and reports the heap allocations it made per frame.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_DenseMatchFrame(benchmark::State& state) {
    DenseMatchRun run("tapline-bench-match", static_cast<int>(state.range(0)));
    MeasureFrames(state, [] { engine::Engine::Step(); });
    game::GameController* m = run.match;
    state.counters["notes"] = static_cast<double>(m->boxSquarePool.usedObjects.size() +
                                                  m->boxSquareLongPool.usedObjects.size());
}
BENCHMARK(BM_DenseMatchFrame)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The same frame with a live and an active lucky star in the field.
void BM_DenseMatchFrameLuckyStars(benchmark::State& state) {
    DenseMatchRun run("tapline-bench-match-lucky", static_cast<int>(state.range(0)), true);
    MeasureFrames(state, [] { engine::Engine::Step(); });
    game::GameController* m = run.match;
    state.counters["notes"] = static_cast<double>(m->boxSquarePool.usedObjects.size() +
                                                  m->boxSquareLongPool.usedObjects.size());
}
BENCHMARK(BM_DenseMatchFrameLuckyStars)->Arg(300)->Unit(benchmark::kMicrosecond);

// The two-player match's frame: two streams of half the notes each (150 and 150), a finger held
// on each half.
void BM_TwoStreamMatchFrame(benchmark::State& state) {
    DenseMatchRun run("tapline-bench-two-streams", static_cast<int>(state.range(0)), false, true);
    MeasureFrames(state, [] { engine::Engine::Step(); });
    auto* two = static_cast<game::TwoJondalGameController*>(run.match);
    state.counters["notes"] = static_cast<double>(two->boxSquarePool.usedObjects.size() +
                                                  two->boxSquareLongPool.usedObjects.size());
    state.counters["rising"] = static_cast<double>(two->boxsContainer2->transform()->childCount());
}
BENCHMARK(BM_TwoStreamMatchFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

// The match's own share of that frame: the controller's frame step (touches, the spawner, the
// scroll) and every note's per-frame checks against the tap line, without the engine's phases.
void BM_DenseMatchLogic(benchmark::State& state) {
    DenseMatchRun run("tapline-bench-match-logic", static_cast<int>(state.range(0)));
    game::GameController* m = run.match;
    std::vector<game::BoxBase*> boxes;
    for (game::ObjectPool* pool : {&m->boxSquarePool, &m->boxSquareLongPool})
        for (const auto& ref : pool->usedObjects)
            if (ref) boxes.push_back(ref->GetComponent<game::BoxBase>());
    MeasureFrames(state, [m, &boxes] {
        m->UpdateMatch();
        for (game::BoxBase* box : boxes) box->Update();
    });
    state.counters["notes"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_DenseMatchLogic)->Arg(300)->Unit(benchmark::kMicrosecond);

// The console table as usual, and the figures of each part kept for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions, the median stands for the part; otherwise the single run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const double us = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto counter = [&](const char* name) {
                auto it = run.counters.find(name);
                return it == run.counters.end() ? 0.0 : it->second.value;
            };
            const std::string name = run.run_name.function_name;
            const char* label = name == "BM_DenseMatchFrame"             ? "whole frame"
                                : name == "BM_DenseMatchFrameLuckyStars" ? "with lucky stars"
                                : name == "BM_TwoStreamMatchFrame"       ? "two streams"
                                                                         : "match's own share";
            Part part{label, us, counter("allocs/frame"), counter("notes")};
            Keep(part);  // a later median replaces the repetitions before it
        }
    }

    void PrintSummary() const {
        if (parts_.empty()) return;
        std::printf("\nDense match frame, one finger held:\n");
        for (const Part& p : parts_)
            std::printf("  %-18s %5.0f notes %8.1f \u00b5s per frame  %6.2f allocations per frame\n",
                        (p.label + ":").c_str(), p.notes, p.us, p.allocs);
        std::fflush(stdout);
    }

private:
    struct Part {
        std::string label;
        double us;
        double allocs;
        double notes;
    };
    void Keep(const Part& part) {
        for (Part& p : parts_)
            if (p.label == part.label && p.notes == part.notes) {
                p = part;
                return;
            }
        parts_.push_back(part);
    }
    std::vector<Part> parts_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
