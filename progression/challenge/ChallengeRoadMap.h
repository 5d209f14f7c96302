#pragma once
// The challenge road map, a data file of the resources ("Challenges/RoadMap"):
//
//   { "start": "warm-up",
//     "nodes": [
//       { "id": "warm-up", "kind": "general", "next": ["night-ride", "sky-fork"],
//         "goals": [ { "id": "no-miss", "title": "No miss on ~songName~",
//                      "song": "demo-sunrise", "difficulty": "normal", "gameModes": [0],
//                      "filters": [ { "kind": "MissFilter", "totalMiss": 0, "compareModes": "LESS_THAN" } ] } ] } ] }
//
// `kind` is "general" (the default) or "empty" (a node no song passes); `next` names nodes of the
// same file; `difficulty` is "easy", "normal" (the default) or "hard"; `gameModes` are mode
// numbers (none: free play). Filters are read by the achievements' FilterReader.
//
// Ids are joined with "_" into store keys, so an id holding "_" is refused, as is an empty or
// repeated one: such a node or goal is left out with an error line. A name in `next` that is no
// node is left out with a warning. A file that cannot be read gives an empty map.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class JsonNode;
}

namespace game {

class BaseChallenge;
class ChallengeAchievement;

class ChallengeRoadMap {
public:
    std::shared_ptr<BaseChallenge> start;
    std::vector<std::shared_ptr<BaseChallenge>> nodes;  // every node of the map; they are kept alive here

    const std::shared_ptr<BaseChallenge>& StartChallenge() const { return start; }
    std::shared_ptr<BaseChallenge> Find(const std::string& id) const;

    static std::shared_ptr<ChallengeRoadMap> LoadResource(const std::string& path);
    static std::shared_ptr<ChallengeRoadMap> Parse(const std::string& text, const std::string& source);
    // An id can be part of a store key: not empty and without "_".
    static bool IsUsableId(const std::string& id);

private:
    static std::shared_ptr<BaseChallenge> ReadNode(const engine::JsonNode& node, const std::string& source);
    static std::shared_ptr<ChallengeAchievement> ReadGoal(const engine::JsonNode& node, const std::string& owner);
    void Link(const engine::JsonNode& root, const std::string& source);
};

}  // namespace game
