// The interface pass refills last frame's batches in place, each canvas finding its own again.
// Whatever comes on, goes idle or changes order between frames, the refilled batches must be
// the ones a fresh pass builds: the same canvases in the same order, each with its graphics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class CanvasBatchTest : public testing_support::UiTest {
protected:
    // A nested canvas drawing apart from the root, with `images` images on it.
    Canvas* Nested(const char* name, int order, int images) {
        GameObject* go = Box(name, {360, 640}, {400, 400})->gameObject();
        auto* c = go->AddComponent<Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = order;
        for (int i = 0; i < images; ++i) Box((std::string(name) + "-" + std::to_string(i)).c_str(), {0, 0}, {10, 10}, go->transform());
        return c;
    }

    static std::vector<std::string> Describe(const std::vector<CanvasBatch>& batches) {
        std::vector<std::string> out;
        for (const CanvasBatch& b : batches) {
            std::string line = b.canvas->gameObject()->name + " " + std::to_string(b.sortingOrder) + ":";
            for (const Graphic* g : b.graphics) line += " " + g->gameObject()->name;
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(CanvasBatchTest, RefilledBatchesMatchAFreshPassAsCanvasesComeAndGo) {
    Canvas* a = Nested("A", 3, 2);
    Canvas* b = Nested("B", 1, 4);
    Canvas* c = Nested("C", 2, 1);
    Box("RootImage", {100, 100});
    std::vector<CanvasBatch> kept;

    struct Row {
        const char* change;
        void (*apply)(Canvas* a, Canvas* b, Canvas* c);
    };
    const Row rows[] = {
        {"all on", [](Canvas*, Canvas*, Canvas*) {}},
        {"B idle", [](Canvas*, Canvas* b, Canvas*) { b->gameObject()->SetActive(false); }},
        {"B back, A idle", [](Canvas* a, Canvas* b, Canvas*) {
             b->gameObject()->SetActive(true);
             a->gameObject()->SetActive(false);
         }},
        {"orders swapped", [](Canvas* a, Canvas* b, Canvas* c) {
             a->gameObject()->SetActive(true);
             b->sortingOrder = 5;
             c->sortingOrder = -1;
         }},
        {"C disabled", [](Canvas*, Canvas*, Canvas* c) { c->SetEnabled(false); }},
        {"C's image gone, C back", [](Canvas*, Canvas*, Canvas* c) {
             c->SetEnabled(true);
             c->transform()->GetChild(0)->gameObject()->SetActive(false);
         }},
        {"all idle", [](Canvas* a, Canvas* b, Canvas* c) {
             for (Canvas* x : {a, b, c}) x->gameObject()->SetActive(false);
         }},
        {"all back", [](Canvas* a, Canvas* b, Canvas* c) {
             for (Canvas* x : {a, b, c}) x->gameObject()->SetActive(true);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply(a, b, c);
        Step();
        UiSystem::Batches(kept);
        EXPECT_EQ(Describe(kept), Describe(UiSystem::Batches()));
    }
}

}  // namespace
