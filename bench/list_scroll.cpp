// Scrolling a 1,000-song list view for 600 frames of the whole engine (null renderer), and the
// heap allocations those frames make once every cell pool has its copies (the target is none).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kSongs = 1000;
constexpr int kFramesPerRun = 600;
constexpr float kRowHeight = 120;
constexpr float kHeaderHeight = 48;
constexpr int kSongsPerHeader = 10;  // a letter heading every ten songs, from its own template

// One cell class serves both songs and headings, so GetCellView can cast a copy of either template
// to it without a check.
class SongCell : public ComponentOf<SongCell, ListViewCell> {
public:
    Ref<Text> title;
};

class SongList : public ComponentOf<SongList>, public IListViewDataSource {
public:
    std::vector<std::string> titles;
    Ref<SongCell> songTemplate, headerTemplate;

    // Rows run in groups of eleven: 0 is a heading, 1 to 10 are songs, 11 is the next heading.
    // Sizes, templates and titles all follow this test, so they agree on what a row is.
    static bool IsHeader(int i) { return i % (kSongsPerHeader + 1) == 0; }
    int GetNumberOfCells(ListView&) override { return static_cast<int>(titles.size()); }
    float GetCellViewSize(ListView&, int i) override { return IsHeader(i) ? kHeaderHeight : kRowHeight; }
    ListViewCell* GetCellView(ListView& list, int i) override {
        auto* cell = static_cast<SongCell*>(list.GetCellView(IsHeader(i) ? headerTemplate.get() : songTemplate.get()));
        // A cell may have shown another row before, so its title is written on every request.
        if (Text* t = cell->title.get()) t->text = titles[static_cast<size_t>(i)];
        return cell;
    }
};

SongCell* MakeTemplate(const char* name, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    go->AddComponent<Image>();
    auto* cell = go->AddComponent<SongCell>();
    auto* label = GameObject::Create("Title", go->transform());
    label->AddComponent<RectTransform>()->Stretch();
    cell->title = label->AddComponent<Text>();
    // The template sits under the canvas itself; inactive, it does not show up as a row of its
    // own.
    go->SetActive(false);
    return cell;
}

struct Scene {
    ListView* list = nullptr;
    RectTransform* content = nullptr;
};

Scene Build() {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    auto* view = GameObject::Create("Songs", canvasObject->transform());
    auto* viewRect = view->AddComponent<RectTransform>();
    viewRect->Stretch();
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
    scroll->content = content;

    auto* source = GameObject::Create("SongList")->AddComponent<SongList>();
    source->songTemplate = MakeTemplate("SongRow", canvasObject->transform());
    source->headerTemplate = MakeTemplate("Heading", canvasObject->transform());
    // 1,000 songs plus 100 headings make 1,100 rows. With a heading at every eleventh index,
    // exactly 1,000 of them are songs.
    for (int i = 0; i < kSongs + kSongs / kSongsPerHeader; ++i) {
        char title[48];
        // The heading format uses only the first number; printf-style calls evaluate and ignore
        // the extra argument. Row 400 becomes "Song 0400 - Artist 003".
        std::snprintf(title, sizeof title, SongList::IsHeader(i) ? "Heading %04d" : "Song %04d - Artist %03d", i, i % 397);
        source->titles.emplace_back(title);
    }
    auto* list = view->AddComponent<ListView>();
    list->spacing = 8;
    list->SetDataSource(source);
    // Comes last, once the source has its titles and both templates, since the list's questions
    // about count, size and cells are answered from them.
    list->ReloadData();
    return {list, content};
}

// One frame of scrolling: the position runs down the whole list and back, `speed` per frame.
void ScrollFrame(ListView& list, float& position, float& speed) {
    position += speed;
    // Overshooting an end flips the direction and pins the position there: from 20 at speed -53 it
    // reaches -33, which becomes 0 with speed 53. The next frame then moves inward, so the sign
    // flips once per end.
    if (position > list.scrollSize() || position < 0) {
        speed = -speed;
        position = std::clamp(position, 0.0f, list.scrollSize());
    }
    list.SetScrollPosition(position);
    Engine::Step();
}

void BM_ListScroll(benchmark::State& state) {
    EngineConfig config;
    config.openLogFile = false;
    config.seed = 1;
    Engine::Init(std::move(config));
    Scene scene = Build();
    float position = 0, speed = 53;
    // The first pass: down the whole list and back, so every pool has its copies and every
    // kept list its room.
    while (speed > 0) ScrollFrame(*scene.list, position, speed);
    while (speed < 0) ScrollFrame(*scene.list, position, speed);

    // The warm-up loops watch the sign of the speed, so counting starts at the top of the list,
    // heading down. Position and speed then carry over from one iteration to the next.
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        // One iteration is 600 frames, so the reported time is for the whole batch, while the
        // allocation figure is divided down to a single frame.
        for (int f = 0; f < kFramesPerRun; ++f) ScrollFrame(*scene.list, position, speed);
        frames += kFramesPerRun;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(std::max(1L, frames));
    // Read before the shutdown, because the scene holds plain pointers to objects that live in the
    // engine.
    state.counters["cells"] = static_cast<double>(scene.content->children().size());
    state.counters["frames"] = static_cast<double>(frames);
    Engine::Shutdown();
}
BENCHMARK(BM_ListScroll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
