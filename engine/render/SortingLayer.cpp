/*
 * Keeps the layer names in one process-wide list, where a name's index is both its id and its
 * drawing position. Names are only appended until Reset, so an id keeps its meaning until then.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& Names() {
    // Never deleted, so calls made while other statics are being destroyed still find the list.
    static auto* names = new std::vector<std::string>{"Default"};
    return *names;
}
}  // namespace

int SortingLayer::Add(const std::string& name) {
    auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    if (it != n.end()) return int(it - n.begin());
    n.push_back(name);
    return int(n.size()) - 1;
}

int SortingLayer::NameToID(const std::string& name) {
    auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? 0 : int(it - n.begin());
}

std::string SortingLayer::IDToName(int id) { return IsValid(id) ? Names()[size_t(id)] : std::string(); }
int SortingLayer::GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }
bool SortingLayer::IsValid(int id) { return id >= 0 && id < int(Names().size()); }
std::vector<std::string> SortingLayer::layers() { return Names(); }
// Ids above 0 handed out earlier stop being valid, or name whichever layer is added in that place
// next.
void SortingLayer::Reset() { Names() = {"Default"}; }

}  // namespace engine
