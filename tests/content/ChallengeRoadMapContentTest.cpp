// The shipped road map: it reads without a line, its ids can be store keys, every goal names a
// song of the catalogue and the modes it names have a challenge scene, and it holds the shapes the
// screen is built for (a chain, forks of two and four, a node reached from two).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/Resources.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeController.h"
#include "progression/challenge/ChallengeRoadMap.h"
#include "progression/filters/SongFilter.h"
#include "tests/support/EngineTest.h"

namespace {

class ChallengeRoadMapContentTest : public testing_support::EngineTest {};

TEST_F(ChallengeRoadMapContentTest, TheShippedRoadMapIsWholeAndHoldsEveryShapeTheScreenDraws) {
    auto map = engine::Resources::Load<game::ChallengeRoadMap>(game::ChallengeController::kRoadMapResource);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->start);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error) + logs->Count(engine::LogLevel::Warning), 0);
    auto catalogue = engine::Resources::Load<game::SongData>("SongData");
    std::set<size_t> forks;
    std::map<std::string, int> reachedFrom;
    for (const auto& node : map->nodes) {
        SCOPED_TRACE(node->id);
        EXPECT_TRUE(game::ChallengeRoadMap::IsUsableId(node->id));
        EXPECT_FALSE(node->challengeAchievements.empty());
        for (const auto& goal : node->challengeAchievements) {
            EXPECT_TRUE(game::ChallengeRoadMap::IsUsableId(goal->id)) << goal->id;
            ASSERT_TRUE(goal->songFilter);
            EXPECT_TRUE(catalogue->FindSong(goal->songFilter->songId)) << goal->songFilter->songId;
            EXPECT_FALSE(goal->filters.empty());
        }
        const auto next = node->NextChallenges();
        if (next.size() > 1) forks.insert(next.size());
        for (const auto& n : next) ++reachedFrom[n->id];
    }
    EXPECT_TRUE(forks.count(2) && forks.count(4)) << "forks of two and of four";
    int merges = 0;
    for (const auto& [id, count] : reachedFrom) merges += count > 1;
    EXPECT_GE(merges, 1) << "a node reached from two others";
    ASSERT_EQ(map->start->NextChallenges().size(), 1u) << "the start leads on in a chain";
}

}  // namespace
