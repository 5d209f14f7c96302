#pragma once
// What a ListView asks of the game: how many items, how long each is along the list, and a
// filled cell for an item coming into view. The source is a component deriving from this too.

namespace engine {

class ListView;
class ListViewCell;

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    // The item's length along the list (height when vertical, width when horizontal).
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // A cell for the item, taken with list.GetCellView(template) and filled; null shows nothing.
    virtual ListViewCell* GetCellView(ListView& list, int dataIndex) = 0;
};

}  // namespace engine
