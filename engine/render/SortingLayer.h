#pragma once
// Named drawing layers. Renderers on a later layer draw over those on an earlier one, whatever
// their order within the layer. "Default" (id 0) always exists; content adds the others.

#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The id of the layer, adding it after the existing ones when it is new.
    static int Add(const std::string& name);
    // 0 ("Default") for an unknown name.
    static int NameToID(const std::string& name);
    static std::string IDToName(int id);
    // Position of the layer in drawing order; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);
    static std::vector<std::string> layers();
    static void Reset();
};

}  // namespace engine
