#pragma once
// One cell of a ListView: a template the list's data source names, copied into a pool per
// template and filled with an item while it is in view. Game cells derive from it
// (class SongCell : public engine::ComponentOf<SongCell, engine::ListViewCell>).

#include <string>

#include "engine/Component.h"

namespace engine {

class ListViewCell : public ComponentOf<ListViewCell> {
public:
    // The pool the cell goes back to; copies of one template share it. Empty: the template's
    // object name.
    std::string cellIdentifier;
    int dataIndex = -1;  // the item shown, -1 while the cell waits in its pool
};

}  // namespace engine
