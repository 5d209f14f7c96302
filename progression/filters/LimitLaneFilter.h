#pragma once
// A song played pressing exactly a given number of distinct lanes.

#include "progression/filters/AchievementFilter.h"

namespace game {

class LimitLaneFilter final : public BaseAchievementFilter {
public:
    int limitLane = 0;

    bool Match(const IAchievementCondition* condition) override;
    std::string Description() override { return "Only press on " + std::to_string(limitLane) + " lanes"; }
    std::string KindName() const override { return "LimitLaneFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

}  // namespace game
