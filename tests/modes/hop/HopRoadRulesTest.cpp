// The road's lane and moving-platform choices with a scripted random source, the lane configs by
// experience, and the landing ratings at their bounds.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "modes/hop/HopRoadRules.h"

using namespace game;

namespace {

// Hands out the scripted draws in order and records the ranges asked for.
struct ScriptedRandom {
    std::deque<int> draws;
    std::vector<std::pair<int, int>> asked;
    HopRandom source() {
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            int v = draws.empty() ? min : draws.front();
            if (!draws.empty()) draws.pop_front();
            return v;
        };
    }
};

TEST(HopRoadRulesTest, LanesFollowTheDirectionChangeAndTheGap) {
    const DNBChangeLaneConfig config = HopModeConfig::LaneConfigFor(0);  // 0.8 / 0.6 / 0.15 s
    struct Row {
        const char* what;
        int prevNote, prevLane, note;
        float gap;
        std::deque<int> draws;
        int expected;
        size_t drawsUsed;
    };
    const std::vector<Row> rows = {
        {"same note keeps the lane", 3, 1, 3, 2.0f, {}, 1, 0},
        {"notes 1 and 2 keep the lane", 1, 4, 2, 2.0f, {}, 4, 0},
        {"notes 2 and 1 keep the lane", 2, 0, 1, 2.0f, {}, 0, 0},
        {"a short gap steps one lane right", 0, 2, 3, 0.1f, {}, 3, 0},
        {"a lower note steps left", 3, 2, 0, 0.1f, {}, 1, 0},
        {"from 0.15 s two lanes", 0, 1, 3, 0.15f, {}, 3, 0},
        {"from 0.6 s a drawn 2 or 3", 0, 0, 3, 0.6f, {3}, 3, 1},
        {"from 0.8 s a drawn 3 or 4", 3, 4, 0, 0.8f, {4}, 0, 1},
        {"clamped at the edge", 0, 3, 3, 5.0f, {4}, 4, 1},
        {"ids compare as given", 7, 2, 5, 0.1f, {}, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ScriptedRandom random{r.draws, {}};
        HopLaneSpot prev{true, r.prevNote, r.prevLane, 0.0f};
        HopLaneSpot next{true, r.note, 0, r.gap};
        EXPECT_EQ(ChooseHopLane(&prev, next, config, random.source()), r.expected);
        ASSERT_EQ(random.asked.size(), r.drawsUsed);
        if (r.drawsUsed) {
            EXPECT_EQ(random.asked[0], r.gap >= 0.8f ? std::make_pair(3, 5) : std::make_pair(2, 4));
        }
    }
    ScriptedRandom random;
    HopLaneSpot next{true, 3, 0, 1.0f};
    EXPECT_EQ(ChooseHopLane(nullptr, next, config, random.source()), 2);
    // A platform without a tile, and one after it, stay in the lane.
    HopLaneSpot tileless{false, 0, 4, 1.0f};
    EXPECT_EQ(ChooseHopLane(&tileless, next, config, random.source()), 4);
    HopLaneSpot after{false, 0, 0, 30.0f};
    HopLaneSpot prev{true, 0, 1, 1.0f};
    EXPECT_EQ(ChooseHopLane(&prev, after, config, random.source()), 1);
    EXPECT_TRUE(random.asked.empty());
}

TEST(HopRoadRulesTest, LaneConfigsByExperienceFallBackPastTheLast) {
    EXPECT_EQ(HopModeConfig::LaneConfigFor(0).time_change_4_lane, 0.8f);
    EXPECT_EQ(HopModeConfig::LaneConfigFor(9999998).time_change_2_lane, 0.15f);
    const DNBChangeLaneConfig past = HopModeConfig::LaneConfigFor(9999999);
    EXPECT_EQ(past.time_change_4_lane, 1.5f);
    EXPECT_EQ(past.time_change_3_lane, 0.9f);
    EXPECT_EQ(past.time_change_2_lane, 0.4f);
    EXPECT_EQ(HopModeConfig::LaneConfigFor(-1).time_change_4_lane, 1.5f);
}

TEST(HopRoadRulesTest, MovingPlatformsNeedBothGapsAndAGrowingChance) {
    ScriptedRandom random;
    MovingPlatformChance chance;
    // Draws of 50 against chances 0, 30, 60: the third passes and sets the chance back to 30.
    random.draws = {50, 50, 50, 50};
    EXPECT_FALSE(chance.IsPlatformMoving(1.0f, 1.0f, false, random.source()));
    EXPECT_EQ(chance.movingChance, 30.0f);
    EXPECT_FALSE(chance.IsPlatformMoving(1.0f, 1.0f, false, random.source()));
    EXPECT_TRUE(chance.IsPlatformMoving(1.0f, 1.0f, false, random.source()));
    EXPECT_EQ(chance.movingChance, 30.0f);
    // A gap too short draws anyway but neither tests nor changes the chance.
    EXPECT_FALSE(chance.IsPlatformMoving(0.49f, 9999.0f, false, random.source()));
    EXPECT_FALSE(chance.IsPlatformMoving(9999.0f, 0.4f, false, random.source()));
    EXPECT_EQ(chance.movingChance, 30.0f);
    EXPECT_EQ(random.asked.size(), 5u);
    EXPECT_EQ(random.asked.back(), std::make_pair(0, 100));
    // A draw equal to the chance passes; from 0 only a draw of 0 does.
    MovingPlatformChance fresh;
    random.draws = {0};
    EXPECT_TRUE(fresh.IsPlatformMoving(0.5f, 0.5f, false, random.source()));
    random.draws = {30};
    EXPECT_TRUE(fresh.IsPlatformMoving(0.5f, 0.5f, false, random.source()));
    // In test mode the chance is tested and kept, but no platform moves.
    random.draws = {0};
    EXPECT_FALSE(fresh.IsPlatformMoving(1.0f, 1.0f, true, random.source()));
    EXPECT_EQ(fresh.movingChance, 30.0f);
}

TEST(HopRoadRulesTest, LandingRatingsBelongToTheBetterSideOfEachBound) {
    struct Row {
        float distance;
        RatingKind expected;
    };
    for (Row r : {Row{0.0f, RatingKind::PERFECT}, Row{0.6f, RatingKind::PERFECT}, Row{0.61f, RatingKind::GOOD},
                  Row{0.8f, RatingKind::GOOD}, Row{0.81f, RatingKind::COOL}, Row{1.2f, RatingKind::COOL},
                  Row{1.21f, RatingKind::BAD}, Row{40.0f, RatingKind::BAD}}) {
        SCOPED_TRACE(r.distance);
        EXPECT_EQ(HopModeConfig::RateLanding(r.distance), r.expected);
    }
}

}  // namespace
