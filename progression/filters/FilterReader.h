#pragma once
// Reads filters from achievement and goal data. Each filter is an object naming its kind and
// holding the kind's fields, e.g.
//   {"kind": "MissFilter", "totalMiss": 1, "compareModes": "LESS_THAN"}
//   {"kind": "NoneVolatineCountableFilter", "count": 3, "compareModes": "EQUALS",
//    "targets": [{"kind": "SongFilter", "targetSpecificSong": true, "songId": "bopeebo"}]}
// An unknown kind or a malformed entry is logged and left out of its list.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "progression/CompareMode.h"
#include "progression/filters/AchievementFilter.h"

namespace engine {
class JsonNode;
}

namespace game {

class FilterReader {
public:
    using Factory = std::function<std::shared_ptr<BaseAchievementFilter>()>;

    // Knows every filter kind of the game.
    FilterReader();

    // Another kind (the challenge filters add theirs).
    void Add(const std::string& kind, Factory factory);
    bool Knows(const std::string& kind) const { return factories_.count(kind) != 0; }

    // One filter; null (and an error line) when the entry is not an object of a known kind.
    std::shared_ptr<BaseAchievementFilter> Read(const engine::JsonNode& data) const;
    // One filter of the given type; null when the entry is missing or of another kind.
    template <class T>
    std::shared_ptr<T> ReadAs(const engine::JsonNode& data) const {
        return std::dynamic_pointer_cast<T>(Read(data));
    }
    // An array of filters, bad entries left out.
    FilterList ReadList(const engine::JsonNode& data) const;
    // "compareModes" as its name ("LESS_THAN") or its number; `fallback` when absent or unknown.
    CompareMode ReadCompareMode(const engine::JsonNode& data, CompareMode fallback) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace game
