#pragma once
// Reads the conditions of a challenge goal from the road map's data file: one JSON object per
// filter, its type by name and its fields as the filter names them. An unknown type, or a field of
// the wrong kind, is an error line and the filter is left out (a goal without it is easier, never
// broken).

#include <memory>
#include <string>

namespace engine {
class JsonNode;
}

namespace game {

class BaseAchievementFilter;
class SongFilter;

class ChallengeFilterReader {
public:
    static std::shared_ptr<BaseAchievementFilter> Read(const engine::JsonNode& node, const std::string& owner);
    // The filter that names a goal's song by its id.
    static std::shared_ptr<SongFilter> SongOf(const std::string& songId);
};

}  // namespace game
