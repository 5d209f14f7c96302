// The recycling list: only items in view have cells, cells go back to their template's pool and
// come out again as the list scrolls either way, reloads, eased jumps, spacing, several templates,
// and the scroll event.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using K = RawInputEvent::Kind;

namespace {

// A cell that shows the text its source wrote into it.
class Row : public ComponentOf<Row, ListViewCell> {
public:
    std::string kind;   // the template it was made from
    std::string shown;  // what the source filled in
};

// The list asks this source for the count, the sizes and the cells. Tests change its fields and
// then call ReloadData so that the list reads them again.
class Items : public ComponentOf<Items>, public IListViewDataSource {
public:
    int count = 100;
    std::function<float(int)> size = [](int) { return 100.0f; };
    int headerEvery = 0;  // every n-th item is a header (0: none)
    std::string version = "v1";
    Ref<Row> rowTemplate, headerTemplate;
    int fills = 0;

    // The first test guards the modulo against a zero divisor. Item 0 counts as a header: with
    // headerEvery 5 the headers are 0, 5, 10 and so on.
    bool IsHeader(int i) const { return headerEvery > 0 && i % headerEvery == 0; }
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int i) override { return size(i); }
    ListViewCell* GetCellView(ListView& list, int i) override {
        // The list supplies a copy of the template passed in, either new or recycled. The cast is
        // unchecked and holds because both templates carry a Row.
        auto* row = static_cast<Row*>(list.GetCellView(IsHeader(i) ? headerTemplate.get() : rowTemplate.get()));
        // The text is written on each request, since a recycled copy may still hold another
        // item's. `kind` is left alone, so that Shown can tell which template the copy came from.
        row->shown = version + ":" + std::to_string(i);
        ++fills;
        return row;
    }
};

class ListViewTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Build needs the canvas that the base SetUp makes. It does not load the list, so each
        // test can still adjust the source before its first ReloadData.
        Build(ListView::Direction::Vertical);
    }

    // A 400 x 500 view in the middle of the screen over a content the list lays out.
    void Build(ListView::Direction direction) {
        Image* view = Box("List", {360, 640}, {400, 500});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // One axis is switched on and the other off, so the view scrolls along the list's own
        // direction.
        scroll->horizontal = direction == ListView::Direction::Horizontal;
        scroll->vertical = !scroll->horizontal;
        auto* go = GameObject::Create("Content", view->transform());
        content = go->AddComponent<RectTransform>();
        scroll->content = content;
        items = GameObject::Create("Items")->AddComponent<Items>();
        items->rowTemplate = Template("row");
        items->headerTemplate = Template("header");
        list = view->gameObject()->AddComponent<ListView>();
        list->direction = direction;
        list->SetDataSource(items);
    }

    // The template hangs under the canvas and not under the content, so Copies does not count it.
    // It is inactive and therefore not part of the picture itself.
    Row* Template(const char* kind) {
        auto* go = GameObject::Create(kind, canvas->transform());
        go->AddComponent<RectTransform>();
        auto* row = go->AddComponent<Row>();
        row->kind = kind;
        go->SetActive(false);
        return row;
    }

    // The cells in view, in the content's order of children: each checked against its item.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (Transform* child : content->children()) {
            // Inactive children are cells waiting for reuse. They may hold the text of an item
            // that has scrolled away, so they are left out of the checks.
            if (!child->gameObject()->activeSelf()) continue;
            auto* row = child->gameObject()->GetComponent<Row>();
            out.push_back(row->dataIndex);
            EXPECT_EQ(row->shown, items->version + ":" + std::to_string(row->dataIndex)) << "filled for its item";
            EXPECT_EQ(row->kind, items->IsHeader(row->dataIndex) ? "header" : "row") << "from its own template";
        }
        // Recycling leaves the children in an order unrelated to their items, so the indices are
        // sorted before they are compared with a range.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Both ends are included. Range(-1, -1) would give {-1} and not an empty list, so a caller
    // expecting no cells has to handle that case itself.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) out.push_back(i);
        return out;
    }
    // Counts active and pooled cells alike, which makes it the number of copies the content holds.
    int Copies() const { return static_cast<int>(content->children().size()); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Items* items = nullptr;
    ListView* list = nullptr;
};

TEST_F(ListViewTest, OnlyItemsInViewHaveCellsPlacedAtTheirOffsets) {
    list->ReloadData();
    struct Case {
        float position;
        int first, last;
    };
    // The view is 500 long and each item 100. At 100 it spans 100..600: item 0 ends and item 6
    // starts exactly on an edge, and neither gets a cell. At 9499 one last pixel of item 94 still
    // shows, so six cells are needed.
    const Case cases[] = {
        {0, 0, 4}, {50, 0, 5}, {100, 1, 5}, {250, 2, 7}, {9499, 94, 99}, {9500, 95, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        list->SetScrollPosition(c.position);
        EXPECT_EQ(Shown(), Range(c.first, c.last));
        EXPECT_EQ(list->firstVisibleIndex(), c.first);
        EXPECT_EQ(list->lastVisibleIndex(), c.last);
        auto* cell = list->GetCellAtDataIndex(c.first)->gameObject()->transformAs<RectTransform>();
        // The content hangs from its top and y grows upwards, so item 2 sits at -200.
        EXPECT_FLOAT_EQ(cell->anchoredPosition().y, -100.0f * c.first);
        EXPECT_FLOAT_EQ(cell->rect().height, 100);
        EXPECT_FLOAT_EQ(cell->rect().width, 400) << "stretched across the list";
    }
    // The last case left the view on items 95 to 99, so item 10 has no cell to return.
    EXPECT_EQ(list->GetCellAtDataIndex(10), nullptr);
    EXPECT_FLOAT_EQ(list->scrollSize(), 100 * 100 - 500);
    EXPECT_FLOAT_EQ(content->rect().height, 100 * 100);
}

TEST_F(ListViewTest, CellsAreRecycledScrollingDownAndBackUp) {
    list->ReloadData();
    int most = 0;
    // The sign of `step` picks the end test, so one loop serves both directions. Steps of 37 and
    // 53 do not divide 100, which makes the view stop at many different offsets within an item.
    auto walk = [&](float from, float to, float step) {
        for (float p = from; step > 0 ? p <= to : p >= to; p += step) {
            list->SetScrollPosition(p);
            Step();
            std::vector<int> shown = Shown();
            EXPECT_EQ(shown, Range(list->firstVisibleIndex(), list->lastVisibleIndex())) << "at " << p;
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size()) << "no item twice";
            most = std::max(most, static_cast<int>(shown.size()));
        }
    };
    walk(0, 9500, 37);
    walk(9500, 0, -53);
    // A 500 view covers five items when it is aligned with them and six when it cuts into one at
    // each end.
    EXPECT_EQ(most, 6);
    EXPECT_LE(Copies(), most + 1) << "a handful of copies serves a hundred items";
    // The walk back stops at 9500 - 179 * 53 = 13, so the very top has to be set by hand.
    list->SetScrollPosition(0);
    EXPECT_EQ(Shown(), Range(0, 4));
}

TEST_F(ListViewTest, DraggingTheViewFillsItAsItMoves) {
    list->ReloadData();
    std::vector<float> heard;
    list->onScrolled.AddListener([&](float p) { heard.push_back(p); });
    Step();
    Touch(K::PointerDown, {360, 500});
    Step();
    // Fifteen moves of 20 pixels, one per frame: Touch queues its event for the next frame, so
    // each needs its own Step.
    for (int y = 520; y <= 800; y += 20) {
        Touch(K::PointerMove, {360, float(y)});
        Step();
    }
    EXPECT_NEAR(list->scrollPosition(), 300, 1e-3) << "the finger moved up 300 pixels";
    EXPECT_EQ(Shown(), Range(3, 7));
    ASSERT_FALSE(heard.empty());
    // Sorted means the position never ran backwards during the drag; equal neighbours would pass.
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_NEAR(heard.back(), 300, 1e-3);
    Touch(K::PointerUp, {360, 800});
    // Any speed left over from the drag has to be stopped, and the release frame run, before the
    // events are counted. Otherwise late movement would add to the count.
    scroll->StopMovement();
    Step();
    size_t before = heard.size();
    Step(5);
    EXPECT_EQ(heard.size(), before) << "no event while the list stands still";
}

TEST_F(ListViewTest, AReloadFitsTheViewToTheNewItems) {
    list->ReloadData();
    list->SetScrollPosition(9500);
    struct Case {
        int count;
        float position;  // where the list stands after the reload
        int first, last;
    };
    // The order matters, as each reload starts from the position the previous one left. Ten items
    // are 1000 long, so 9500 comes back to 1000 - 500 = 500; three items are shorter than the
    // view, which leaves 0.
    const Case cases[] = {
        {10, 500, 5, 9},    // fewer: the position comes back within the content
        {3, 0, 0, 2},       // fewer than fill the view
        {0, 0, -1, -1},     // none
        {200, 0, 0, 4},     // more again, from the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        items->count = c.count;
        items->version = "v" + std::to_string(c.count);  // stale cells would show the old text
        list->ReloadData();
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
        EXPECT_EQ(list->numberOfCells(), c.count);
        EXPECT_EQ(Shown(), c.first < 0 ? std::vector<int>{} : Range(c.first, c.last));
        EXPECT_EQ(list->firstVisibleIndex(), c.first);
        EXPECT_EQ(list->lastVisibleIndex(), c.last);
    }
    // With 150 items the furthest position is 15000 - 500 = 14500, so 12000 needs no correction.
    list->SetScrollPosition(12000);
    items->count = 150;
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 12000) << "a position still inside the content is kept";
    EXPECT_EQ(Shown(), Range(120, 124));
}

TEST_F(ListViewTest, AJumpEasesToTheItemAndEndsExactlyThere) {
    list->ReloadData();
    struct Case {
        int index;
        float viewOffset, cellOffset;
        float position;
    };
    // The target is the item's start + cellOffset * 100 - viewOffset * 500, held between 0 and
    // 9500. For item 0 centred that is 0 + 50 - 250 = -200, which becomes 0.
    const Case cases[] = {
        {30, 0, 0, 3000},        // the item's start at the view's start
        {30, 0.5f, 0.5f, 2800},  // centred: 3050 - 250
        {30, 1, 1, 2600},        // its end at the view's end
        {0, 0.5f, 0.5f, 0},      // kept within the content
        {99, 0, 0, 9500},
        {500, 0, 0, 9500},       // past the last item: the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list->SetScrollPosition(1000);
        int done = 0;
        list->JumpToDataIndex(c.index, c.viewOffset, c.cellOffset, 0.5f, Ease::OutCubic, [&] { ++done; });
        // Half of the duration. A cubic ease out has covered 1 - 0.5^3 = 0.875 of the way by then:
        // a jump from 1000 to 3000 stands at about 2750.
        StepSeconds(0.25);
        float mid = list->scrollPosition();
        if (c.position != 1000) {
            EXPECT_GT(std::abs(mid - 1000), std::abs(c.position - 1000) * 0.5f) << "an ease out covers most of it by half time";
            EXPECT_GT(std::abs(c.position - mid), 0.5f) << "not there yet";
        }
        // 0.55 seconds in all, a little beyond the 0.5 of the jump, so the final position and the
        // callback are both due.
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
        EXPECT_EQ(done, 1);
        // The targets are all multiples of 100, so the view lines up with the items and shows
        // exactly five.
        int first = static_cast<int>(c.position / 100);
        EXPECT_EQ(list->firstVisibleIndex(), first);
        EXPECT_EQ(Shown(), Range(first, std::min(99, first + 4)));
    }
    list->JumpToDataIndex(50);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 5000) << "no duration: at once";
}

TEST_F(ListViewTest, SpacingSeparatesItemsAndAGapShowsNoCell) {
    list->spacing = 20;
    list->ReloadData();  // items at 0, 120, 240, ...
    // A hundred items have 99 gaps between them: no spacing follows the last one.
    EXPECT_FLOAT_EQ(content->rect().height, 100 * 100 + 99 * 20);
    struct Case {
        float position;
        int first, last;
    };
    // With a pitch of 120, item 1 spans 120..220, so at 219 it still shows by one pixel, while
    // item 6 at 720 starts just past the view's end at 719.
    const Case cases[] = {
        {0, 0, 4},    // item 4 starts at 480, before the view's end
        {110, 1, 5},  // the view starts in the gap after item 0
        {219, 1, 5},
        {230, 2, 6},  // in the gap after item 1; item 6 starts at 720
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        list->SetScrollPosition(c.position);
        EXPECT_EQ(Shown(), Range(c.first, c.last));
    }
    // Item 3 is in view at the last position, 230, so it has a cell to ask for.
    EXPECT_FLOAT_EQ(list->GetCellAtDataIndex(3)->gameObject()->transformAs<RectTransform>()->anchoredPosition().y, -360);
    // Works from the sizes and needs no cell: item 10 is far out of view, at 10 * 120.
    EXPECT_FLOAT_EQ(list->ScrollPositionOf(10), 1200);
}

TEST_F(ListViewTest, ItemsOfSeveralTemplatesAndSizesEachTakeTheirOwnCells) {
    items->headerEvery = 5;
    // The lambda reads headerEvery when it is called. Both fields are set before ReloadData, so
    // the sizes and the templates agree.
    items->size = [this](int i) { return items->IsHeader(i) ? 40.0f : 100.0f; };
    list->ReloadData();  // a block of five is 440 long
    EXPECT_FLOAT_EQ(content->rect().height, 20 * 440);
    struct Case {
        float position;
        int first, last;
    };
    const Case cases[] = {
        {0, 0, 6},       // header 0..40, rows to 440, header 440..480, row 480..580
        {440, 5, 11},    // header 10 at 880..920, row 11 from 920
        {490, 6, 11},
        {3000, 34, 39},  // in row 34 (2980..3080); row 39 starts at 3420
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        list->SetScrollPosition(c.position);
        EXPECT_EQ(Shown(), Range(c.first, c.last));  // checks each cell's template too
    }
    // Shown is called here for the checks inside it. The sweep makes both kinds of cell leave and
    // return many times.
    for (float p = 0; p <= list->scrollSize(); p += 33) {
        list->SetScrollPosition(p);
        Shown();
    }
    int headers = 0;
    for (Transform* child : content->children())
        if (child->gameObject()->GetComponent<Row>()->kind == "header") ++headers;
    // Headers start 440 apart and are 40 long, so from the end of one to the start of the next but
    // one is 840, more than the 500 in view. Pooled copies are counted too, so this also shows
    // that headers are reused.
    EXPECT_LE(headers, 2) << "at most two headers are ever in view at once";
}

TEST_F(ListViewTest, AHorizontalListRunsFromTheLeft) {
    // The fixture's pointers now refer to this second list and its own source; the vertical one
    // from SetUp is no longer reached through them.
    Build(ListView::Direction::Horizontal);  // a second list, 400 wide
    items->size = [](int) { return 150.0f; };
    list->ReloadData();
    list->SetScrollPosition(320);
    // The view spans 320..720. Item 2 covers 300..450 and item 4 covers 600..750, while item 5
    // starts at 750.
    EXPECT_EQ(Shown(), Range(2, 4));
    auto* cell = list->GetCellAtDataIndex(2)->gameObject()->transformAs<RectTransform>();
    EXPECT_FLOAT_EQ(cell->anchoredPosition().x, 300);
    EXPECT_FLOAT_EQ(cell->rect().height, 500);
    // Scrolling forward moves the content to the left, so its x is the negated position.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -320);
}

}  // namespace
