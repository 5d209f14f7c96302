/*
 * Shows a long list with cells for the items in view alone. ReloadData turns the source's sizes
 * into a table of offsets and a content length; until it has run the list is empty. Refresh then
 * maps the scroll position to an index range through that table, recycles the cells outside it and
 * has Show fetch the missing ones from the source. Scrolling, jumps and the per-frame update all
 * end in Refresh, which returns early while the range is unchanged. The scroll position is not
 * stored: it is read back from the content's anchored position.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// The first item whose end lies past `position`: a binary search over the sorted offsets.
int FirstEndingAfter(const std::vector<float>& offsets, const std::vector<float>& sizes, float position) {
    // Items before lo end at or before the position; those from hi on end past it. With items of
    // 100 and spacing 10 (offsets 0, 110, 220), position 100 gives item 1, since item 0 ends
    // exactly there and is out of view. Returns the item count when nothing ends later.
    int lo = 0, hi = static_cast<int>(offsets.size());
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (offsets[mid] + sizes[mid] > position) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// The last item that starts before `position`.
int LastStartingBefore(const std::vector<float>& offsets, float position) {
    // lower_bound finds the first item starting at or after the position, so the one before it is
    // the answer; -1 when there is none. An item starting exactly at the view's end is thus left
    // out.
    auto it = std::lower_bound(offsets.begin(), offsets.end(), position);
    return static_cast<int>(it - offsets.begin()) - 1;
}

}  // namespace

// The source is held as a Component, so the interface is reached by a cast across to its other
// base; null when no source is set.
IListViewDataSource* ListView::Source() const { return dynamic_cast<IListViewDataSource*>(dataSource_.get()); }

ScrollRect* ListView::Scroll() const {
    if (scrollRect) return scrollRect.get();
    return GetComponent<ScrollRect>();
}

RectTransform* ListView::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.get() : nullptr;
}

float ListView::ViewLength() const {
    ScrollRect* s = Scroll();
    if (!s) return 0;
    // A ScrollRect without a viewport uses its own rectangle as the view.
    RectTransform* view = s->viewport ? s->viewport.get() : s->gameObject()->transformAs<RectTransform>();
    if (!view) return 0;
    Rect r = view->rect();
    return direction == Direction::Vertical ? r.height : r.width;
}

float ListView::scrollPosition() const {
    RectTransform* c = Content();
    if (!c) return 0;
    Vector2 p = c->anchoredPosition();
    // With y up, scrolling down a column raises the content, while scrolling along a row moves it
    // left: a position of 30 is y = 30 or x = -30. MoveContent is the inverse and must keep the
    // same signs.
    return direction == Direction::Vertical ? p.y : -p.x;
}

float ListView::scrollSize() const { return std::max(0.0f, contentLength_ - ViewLength()); }

void ListView::MoveContent(float position) {
    RectTransform* c = Content();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (direction == Direction::Vertical) p.y = position;
    else p.x = -position;
    c->SetAnchoredPosition(p);
}

// Neither clamps the position nor stops a running jump; the jump's own setter calls this on every
// step.
void ListView::SetScrollPosition(float position) {
    if (ScrollRect* s = Scroll()) s->StopMovement();
    MoveContent(position);
    Refresh(false);
}

float ListView::ScrollPositionOf(int dataIndex, float viewOffset, float cellOffset) const {
    if (sizes_.empty()) return 0;
    int i = std::clamp(dataIndex, 0, numberOfCells() - 1);
    // An item at 1000 of length 100 in a view of 400, with both offsets 0.5, gives 1000 + 50 - 200
    // = 850. An index out of range has already become the nearest item.
    float position = offsets_[i] + cellOffset * sizes_[i] - viewOffset * ViewLength();
    return std::clamp(position, 0.0f, scrollSize());
}

void ListView::JumpToDataIndex(int dataIndex, float viewOffset, float cellOffset, float seconds, Ease ease,
                               std::function<void()> done) {
    jump_.Kill();
    // The target is worked out once, here. ReloadData changes the offsets and therefore kills the
    // jump.
    float target = ScrollPositionOf(dataIndex, viewOffset, cellOffset);
    if (seconds <= 0) {
        SetScrollPosition(target);
        if (done) done();
        return;
    }
    if (ScrollRect* s = Scroll()) s->StopMovement();
    // The tween's callbacks hold a Ref and not a bare pointer, so a list destroyed during the jump
    // is noticed and skipped.
    Ref<ListView> self(this);
    jump_ = tween::To([self] { return self ? self->scrollPosition() : 0.0f; },
                      [self](float p) {
                          if (self) self->SetScrollPosition(p);
                      },
                      target, seconds)
                .SetEase(ease)
                .SetUnscaled()
                .SetTarget(this);
    if (done) jump_.OnComplete(std::move(done));
}

ListViewCell* ListView::GetCellAtDataIndex(int dataIndex) const {
    for (const auto& cell : active_)
        if (cell && cell->dataIndex == dataIndex) return cell.get();
    return nullptr;
}

ListViewCell* ListView::GetCellView(const ListViewCell* cellTemplate) {
    RectTransform* content = Content();
    if (!cellTemplate || !content) return nullptr;
    const std::string& id =
        cellTemplate->cellIdentifier.empty() ? cellTemplate->gameObject()->name : cellTemplate->cellIdentifier;
    auto pool = std::find_if(pools_.begin(), pools_.end(), [&](const Pool& p) { return p.identifier == id; });
    if (pool == pools_.end()) {
        pools_.push_back({id, {}});
        // push_back may have moved the pools, so the iterator is taken again.
        pool = pools_.end() - 1;
    }
    while (!pool->free.empty()) {
        ListViewCell* cell = pool->free.back().get();
        pool->free.pop_back();
        if (!cell) continue;  // destroyed while it waited
        cell->gameObject()->SetActive(true);
        return cell;
    }
    ListViewCell* cell = Instantiate(cellTemplate, content);
    if (!cell) return nullptr;
    // Recycle finds the pool by this field alone, so an identifier that came from the template's
    // object name has to be stored in the copy.
    cell->cellIdentifier = id;
    cell->gameObject()->SetActive(true);
    return cell;
}

void ListView::ReloadData() {
    jump_.Kill();
    RecycleAll();
    IListViewDataSource* source = Source();
    // Without a source the count is 0, so the loop below can use the source without a test.
    int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    sizes_.resize(static_cast<size_t>(count));
    offsets_.resize(static_cast<size_t>(count));
    float at = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) at += spacing;
        // Sizes 100 and 50 with spacing 10 give offsets 0 and 110 and a content length of 160; no
        // spacing follows the last item.
        offsets_[i] = at;
        sizes_[i] = std::max(0.0f, source->GetCellViewSize(*this, i));
        at += sizes_[i];
    }
    contentLength_ = at;
    warnedNoCell_ = false;
    LayoutContent();
    if (ScrollRect* s = Scroll()) s->StopMovement();
    // Needs the new content length. If the items now fit in the view, scrollSize() is 0 and the
    // list returns to its start.
    MoveContent(std::clamp(scrollPosition(), 0.0f, scrollSize()));
    Refresh(true);
}

// Pins the content to the view's start edge with the pivot on that edge, so that its anchored
// position equals the scroll distance. The zero size delta on the other axis makes it as wide or
// high as its parent.
void ListView::LayoutContent() {
    RectTransform* c = Content();
    if (!c) return;
    if (direction == Direction::Vertical) {
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, contentLength_});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({contentLength_, 0});
    }
}

void ListView::Place(ListViewCell& cell, int dataIndex) const {
    auto* rt = cell.gameObject()->transformAs<RectTransform>();
    if (!rt) return;
    if (direction == Direction::Vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, sizes_[dataIndex]});
        // Offsets grow downwards while y points up, hence the minus sign.
        rt->SetAnchoredPosition({0, -offsets_[dataIndex]});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({sizes_[dataIndex], 0});
        rt->SetAnchoredPosition({offsets_[dataIndex], 0});
    }
}

void ListView::Refresh(bool rebuild) {
    float position = scrollPosition();
    int first = FirstEndingAfter(offsets_, sizes_, position);
    int last = LastStartingBefore(offsets_, position + ViewLength());
    // Happens for an empty list and for a view lying wholly in the spacing between two items.
    if (first > last) first = last = -1;
    bool lost = std::any_of(active_.begin(), active_.end(), [](const Ref<ListViewCell>& c) { return !c; });
    if (lost) rebuild = true;  // someone destroyed a cell: fill the view from scratch
    if (!rebuild && first == first_ && last == last_) return;
    if (rebuild) RecycleAll();
    // Cells that left the view go back to their pools; the rest stay one run in item order.
    std::erase_if(active_, [&](const Ref<ListViewCell>& c) {
        // The cell can't be null here: a lost one has forced a rebuild, and that emptied active_.
        if (c->dataIndex >= first && c->dataIndex <= last && first >= 0) return false;
        Recycle(*c);
        return true;
    });
    // Stored before any cell is requested, so a source that asks for the visible range while
    // filling a cell gets the new one.
    first_ = first;
    last_ = last;
    if (first < 0) return;
    if (active_.empty()) {
        for (int i = first; i <= last; ++i) Show(i, false);
        return;
    }
    // Going backwards keeps active_ in item order: with 5 to 8 shown and 3 now first, item 4 is
    // put in front, then item 3.
    for (int i = active_.front()->dataIndex - 1; i >= first; --i) Show(i, true);
    for (int i = active_.back()->dataIndex + 1; i <= last; ++i) Show(i, false);
}

void ListView::Show(int dataIndex, bool atFront) {
    IListViewDataSource* source = Source();
    ListViewCell* cell = source ? source->GetCellView(*this, dataIndex) : nullptr;
    if (!cell) {
        if (!warnedNoCell_) Debug::LogWarning("List '" + gameObject()->name + "' got no cell for an item; it stays empty");
        warnedNoCell_ = true;
        return;
    }
    // Set after the source has returned, so the source must use the index it was passed and not
    // the cell's field.
    cell->dataIndex = dataIndex;
    Place(*cell, dataIndex);
    if (atFront) active_.insert(active_.begin(), Ref<ListViewCell>(cell));
    else active_.push_back(Ref<ListViewCell>(cell));
}

// Leaves active_ alone; the caller has to take the cell out of it.
void ListView::Recycle(ListViewCell& cell) {
    cell.dataIndex = -1;
    cell.gameObject()->SetActive(false);
    for (Pool& p : pools_)
        if (p.identifier == cell.cellIdentifier) {
            p.free.push_back(Ref<ListViewCell>(&cell));
            return;
        }
    // Reached when no pool has the cell's identifier, as for a cell the source did not take from
    // GetCellView.
    pools_.push_back({cell.cellIdentifier, {Ref<ListViewCell>(&cell)}});
}

void ListView::RecycleAll() {
    for (auto& c : active_)
        if (c) Recycle(*c);
    active_.clear();
    first_ = last_ = -1;
}

void ListView::NotifyScrolled() {
    float position = scrollPosition();
    // The first call after enabling just records the position, so onScrolled reports later moves
    // and not the starting point.
    if (hasNotified_ && position == lastNotified_) return;
    bool first = !hasNotified_;
    hasNotified_ = true;
    lastNotified_ = position;
    if (!first) onScrolled.Invoke(position);
}

// Sets the anchors and pivot that scrollPosition() relies on before any data is loaded.
void ListView::Awake() { LayoutContent(); }

void ListView::OnEnable() {
    // The scroll view moves the content in its LateUpdate and says so; the view is filled then,
    // whichever of the two runs first.
    if (ScrollRect* s = Scroll()) {
        // Remembered so that OnDisable removes the listener from this same ScrollRect even if
        // scrollRect has been reassigned since.
        boundScroll_ = s;
        Ref<ListView> self(this);
        scrollListener_ = s->onValueChanged.AddListener([self](Vector2) {
            if (ListView* list = self.get()) list->Refresh(false);
        });
    }
    hasNotified_ = false;
}

void ListView::OnDisable() {
    if (ScrollRect* s = boundScroll_.get()) s->onValueChanged.RemoveListener(scrollListener_);
    boundScroll_ = nullptr;
    jump_.Kill();
}

void ListView::LateUpdate() {
    // The user's drag wins over a jump; otherwise both would move the content.
    if (ScrollRect* s = Scroll(); s && s->isDragging()) jump_.Kill();
    // The range also depends on the view's length, so it is checked each frame and not just on
    // scroll events.
    Refresh(false);
    NotifyScrolled();
}

}  // namespace engine
