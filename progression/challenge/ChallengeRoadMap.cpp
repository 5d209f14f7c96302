/*
 * Turns the road-map text into linked challenge nodes. LoadResource fetches the text and hands it
 * to Parse, which works in two passes: ReadNode and ReadGoal build the nodes first, then Link
 * connects them by id. Bad entries are logged and then skipped or read with a fallback, so one of
 * them does not cost the rest of the map. Loading returns a map object even on failure, but its
 * start can be null, so callers must check that.
 */
#include "progression/challenge/ChallengeRoadMap.h"

#include <unordered_set>

#include "core/GameMode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/filters/FilterReader.h"
#include "progression/filters/SongFilter.h"

namespace game {

namespace {

using engine::JsonNode;

// A missing key and a value that is not a string both read as empty, so a numeric id such as 7 is
// refused by IsUsableId like a missing one.
std::string Text(const JsonNode& node, std::string_view key) {
    return node.HasKey(key) && node[key].IsString() ? node[key].AsString() : std::string();
}

// On an unknown word out is left untouched and false is returned, so the goal keeps the difficulty
// it was constructed with.
bool ReadDifficulty(const std::string& text, Difficulty& out) {
    if (text.empty() || text == "normal") out = Difficulty::normal;
    else if (text == "easy") out = Difficulty::easy;
    else if (text == "hard") out = Difficulty::hard;
    else return false;
    return true;
}

}  // namespace

// With "_" allowed, the pairs "a_b" + "c" and "a" + "b_c" would both join to "a_b_c" and share one
// store key.
bool ChallengeRoadMap::IsUsableId(const std::string& id) {
    return !id.empty() && id.find('_') == std::string::npos;
}

// A linear search. In a parsed map ids are unique, so at most one node matches, and an empty name
// finds none because ReadNode refuses empty ids.
std::shared_ptr<BaseChallenge> ChallengeRoadMap::Find(const std::string& id) const {
    for (const std::shared_ptr<BaseChallenge>& node : nodes)
        if (node->id == id) return node;
    return nullptr;
}

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::LoadResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Debug::LogError("Challenge road map " + path + " is missing from the resources; the map is empty");
        return std::make_shared<ChallengeRoadMap>();
    }
    return Parse(text->text, path);
}

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::Parse(const std::string& text, const std::string& source) {
    auto map = std::make_shared<ChallengeRoadMap>();
    std::string error;
    const std::optional<JsonNode> root = JsonNode::Parse(text, &error);
    // The checks run left to right, so root is dereferenced only once it is known to hold a value.
    // When error stays empty, the message blames the missing list instead.
    if (!root || !root->IsObject() || !(*root)["nodes"].IsArray()) {
        engine::Debug::LogError("Challenge road map " + source + " cannot be read (" +
                                (error.empty() ? std::string("no list of nodes") : error) + "); the map is empty");
        return map;
    }
    std::unordered_set<std::string> ids;
    for (const JsonNode& entry : (*root)["nodes"].Elements()) {
        std::shared_ptr<BaseChallenge> node = ReadNode(entry, source);
        if (!node) continue;
        // The first holder of an id wins: ids a, b, a leave two nodes, in file order.
        if (!ids.insert(node->id).second) {
            engine::Debug::LogError("Challenge road map " + source + ": the node id \"" + node->id +
                                    "\" is used twice; the second node is left out");
            continue;
        }
        map->nodes.push_back(std::move(node));
    }
    // Links are made only after the whole list has been read, so a node may name a successor that
    // stands later in the file.
    map->Link(*root, source);
    const std::string start = Text(*root, "start");
    map->start = map->Find(start);
    if (!map->start)
        engine::Debug::LogError("Challenge road map " + source + ": the start node \"" + start +
                                "\" is not in the map");
    return map;
}

std::shared_ptr<BaseChallenge> ChallengeRoadMap::ReadNode(const JsonNode& entry, const std::string& source) {
    const std::string id = Text(entry, "id");
    if (!IsUsableId(id)) {
        engine::Debug::LogError("Challenge road map " + source + ": the node id \"" + id +
                                "\" is empty or holds \"_\"; the node is left out");
        return nullptr;
    }
    const std::string kind = Text(entry, "kind");
    std::shared_ptr<BaseChallenge> node;
    if (kind.empty() || kind == "general") {
        node = std::make_shared<GeneralChallenge>();
    } else if (kind == "empty") {
        node = std::make_shared<EmptyChallenge>();
    } else {
        engine::Debug::LogWarning("Challenge road map " + source + ": node " + id + " has the unknown kind \"" + kind +
                                  "\"; it is read as a general node");
        node = std::make_shared<GeneralChallenge>();
    }
    node->id = id;
    // Goal ids need to be unique only within their node, so the set starts empty for each one.
    std::unordered_set<std::string> goalIds;
    for (const JsonNode& goalEntry : entry["goals"].Elements()) {
        std::shared_ptr<ChallengeAchievement> goal =
            ReadGoal(goalEntry, "Challenge road map " + source + ", node " + id);
        if (!goal) continue;
        if (!goalIds.insert(goal->id).second) {
            engine::Debug::LogError("Challenge road map " + source + ", node " + id + ": the goal id \"" + goal->id +
                                    "\" is used twice; the second goal is left out");
            continue;
        }
        node->challengeAchievements.push_back(std::move(goal));
    }
    return node;
}

std::shared_ptr<ChallengeAchievement> ChallengeRoadMap::ReadGoal(const JsonNode& entry, const std::string& owner) {
    auto goal = std::make_shared<ChallengeAchievement>();
    goal->id = Text(entry, "id");
    if (!IsUsableId(goal->id)) {
        engine::Debug::LogError(owner + ": the goal id \"" + goal->id +
                                "\" is empty or holds \"_\"; the goal is left out");
        return nullptr;
    }
    const std::string where = owner + ", goal " + goal->id;
    goal->title = Text(entry, "title");
    const std::string difficulty = Text(entry, "difficulty");
    if (!ReadDifficulty(difficulty, goal->difficultMode))
        engine::Debug::LogWarning(where + ": the difficulty \"" + difficulty + "\" is unknown; normal is played");
    for (const JsonNode& mode : entry["gameModes"].Elements()) {
        const int value = mode.AsInt();
        // Both ends count as valid: 0 and TwoJondal pass, while -1 and TwoJondal + 1 are dropped
        // before the cast to GameMode.
        if (value < 0 || value > static_cast<int>(GameMode::TwoJondal)) {
            engine::Debug::LogWarning(where + ": the game mode " + std::to_string(value) + " is unknown; left out");
            continue;
        }
        goal->gameModes.push_back(static_cast<GameMode>(value));
    }
    goal->songFilter = std::make_shared<SongFilter>();
    goal->songFilter->targetSpecificSong = true;
    goal->songFilter->songId = Text(entry, "song");
    // A goal without a song is logged but still returned, with an empty songId in its filter.
    if (goal->songFilter->songId.empty()) engine::Debug::LogError(where + " names no song");
    static const FilterReader reader;
    goal->filters = reader.ReadList(entry["filters"]);
    return goal;
}

void ChallengeRoadMap::Link(const JsonNode& root, const std::string& source) {
    for (const JsonNode& entry : root["nodes"].Elements()) {
        std::shared_ptr<BaseChallenge> node = Find(Text(entry, "id"));
        // A repeated id finds the first node again; once that node has successors, the later entry
        // adds none.
        if (!node || !node->nextChallenges.empty()) continue;
        for (const JsonNode& next : entry["next"].Elements()) {
            // A name that is not a string becomes empty, finds no node and ends in the warning
            // below.
            const std::string name = next.IsString() ? next.AsString() : std::string();
            std::shared_ptr<BaseChallenge> target = Find(name);
            if (!target) {
                engine::Debug::LogWarning("Challenge road map " + source + ": node " + node->id + " leads to \"" +
                                          name + "\", which is not in the map; left out");
                continue;
            }
            node->nextChallenges.push_back(target);
        }
    }
}

}  // namespace game
