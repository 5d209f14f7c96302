#pragma once
// A recycling list on a ScrollRect. A data source (IListViewDataSource) gives the number of
// items, each item's length along the list, and a filled cell for each item that comes into view.
// Cells are copies of templates the source names, one pool per template: a cell that leaves the
// view goes back to its pool (inactive, still under the content) and is handed out again for the
// next item needing that template. So a list of thousands of items lives on the handful of cells
// that fit in the view, and scrolling allocates nothing once every pool has enough copies.
//
// The list lays out the ScrollRect's content itself: items run from the top (vertical) or the
// left (horizontal), `spacing` apart, each stretched across the list. The scroll position is the
// distance from the content's start to the view's start (0 at the first item).
//
//   list->SetDataSource(songsScreen);   // a component that is also an IListViewDataSource
//   list->ReloadData();
//   list->JumpToDataIndex(42, 0.5f, 0.5f, 0.3f, Ease::OutCubic);  // item 42 centred, eased

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ListViewCell.h"
#include "engine/ui/ListViewDataSource.h"

namespace engine {

class RectTransform;
class ScrollRect;

class ListView : public ComponentOf<ListView> {
public:
    enum class Direction { Vertical, Horizontal };

    Ref<ScrollRect> scrollRect;  // empty: the ScrollRect on the list's object
    Direction direction = Direction::Vertical;
    float spacing = 0;  // between neighbouring items
    Event<float> onScrolled;  // the new scroll position, once per frame it changed

    template <class T>
    void SetDataSource(T* source) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<IListViewDataSource, T>,
                      "a list's data source is a component that implements IListViewDataSource");
        dataSource_ = static_cast<Component*>(source);
    }

    // Asks the source for the count and the sizes again and fills the view anew; the scroll
    // position stays where it was, within the new content.
    void ReloadData();
    // For the data source: a cell made from `cellTemplate`, from its pool or a new copy, active
    // and under the content.
    ListViewCell* GetCellView(const ListViewCell* cellTemplate);

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    float scrollPosition() const;
    // Moves the content (the scroll view's glide stops) and fills the view at once.
    void SetScrollPosition(float position);
    // How far the content can scroll: its length less the view's, never below 0.
    float scrollSize() const;
    // The scroll position that puts `cellOffset` of the item (0 its start, 1 its end) at
    // `viewOffset` of the view (0 the view's start, 1 its end), kept within [0, scrollSize()].
    float ScrollPositionOf(int dataIndex, float viewOffset = 0, float cellOffset = 0) const;
    // Scrolls there, eased over `seconds` of real time (at once for 0); `done` runs at the end.
    // A new jump or a drag of the view replaces one under way.
    void JumpToDataIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0, float seconds = 0,
                         Ease ease = Ease::OutCubic, std::function<void()> done = {});
    // The items at least partly in view; -1 for both when none is.
    int firstVisibleIndex() const { return first_; }
    int lastVisibleIndex() const { return last_; }
    // The cell showing the item, or null when it is not in view.
    ListViewCell* GetCellAtDataIndex(int dataIndex) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Pool {
        std::string identifier;
        std::vector<Ref<ListViewCell>> free;
    };

    IListViewDataSource* Source() const;
    ScrollRect* Scroll() const;
    RectTransform* Content() const;
    float ViewLength() const;
    void LayoutContent();
    void MoveContent(float position);
    void Refresh(bool rebuild);
    void Show(int dataIndex, bool atFront);
    void Place(ListViewCell& cell, int dataIndex) const;
    void Recycle(ListViewCell& cell);
    void RecycleAll();
    void NotifyScrolled();

    Ref<Component> dataSource_;
    std::vector<float> sizes_;    // per item, along the list
    std::vector<float> offsets_;  // per item, from the content's start
    float contentLength_ = 0;
    std::vector<Ref<ListViewCell>> active_;  // the cells in view, in item order
    std::vector<Pool> pools_;
    int first_ = -1, last_ = -1;
    float lastNotified_ = 0;
    bool hasNotified_ = false;
    bool warnedNoCell_ = false;  // one warning per reload for items the source gave no cell
    Tween jump_;
    Ref<ScrollRect> boundScroll_;
    int scrollListener_ = 0;
};

}  // namespace engine
