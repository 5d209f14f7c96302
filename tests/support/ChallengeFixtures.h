#pragma once
// Road maps built in code for the challenge tests: goals with a miss limit on a song, nodes, and
// the links between them. The test keeps the nodes (a ChallengeMap) alive, as a road map does.

#include <memory>
#include <string>
#include <vector>

#include "progression/CompareMode.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeRoadMap.h"
#include "progression/filters/RecordCountFilters.h"
#include "progression/filters/SongFilter.h"

namespace testing_support {

// A goal on `song`: fewer than `misses` misses (0: "No miss" means below 1).
inline std::shared_ptr<game::ChallengeAchievement> MissGoal(const std::string& id, const std::string& song = "a",
                                                            int misses = 1) {
    auto goal = std::make_shared<game::ChallengeAchievement>();
    goal->id = id;
    goal->title = "No miss on ~songName~";
    goal->songFilter = std::make_shared<game::SongFilter>();
    goal->songFilter->targetSpecificSong = true;
    goal->songFilter->songId = song;
    auto filter = std::make_shared<game::MissFilter>();
    filter->totalMiss = misses;
    filter->compareModes = game::CompareMode::LESS_THAN;
    goal->filters.push_back(filter);
    return goal;
}

inline std::shared_ptr<game::BaseChallenge> Node(const std::string& id,
                                                std::vector<std::shared_ptr<game::ChallengeAchievement>> goals = {}) {
    auto node = std::make_shared<game::GeneralChallenge>();
    node->id = id;
    node->challengeAchievements = goals.empty() ? std::vector{MissGoal("g")} : std::move(goals);
    return node;
}

// The nodes of a map by name, its first node the start.
struct ChallengeMap {
    std::shared_ptr<game::ChallengeRoadMap> map = std::make_shared<game::ChallengeRoadMap>();

    std::shared_ptr<game::BaseChallenge> Add(const std::string& id) {
        map->nodes.push_back(Node(id));
        if (!map->start) map->start = map->nodes.back();
        return map->nodes.back();
    }
    std::shared_ptr<game::BaseChallenge> operator[](const std::string& id) const { return map->Find(id); }
    void Link(const std::string& from, const std::vector<const char*>& to) {
        for (const char* id : to) map->Find(from)->nextChallenges.push_back(map->Find(id));
    }
};

}  // namespace testing_support
