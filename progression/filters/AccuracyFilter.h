#pragma once
// The record's accuracy (percent) against a target. A challenge checker that never breaks early.

#include "progression/CompareMode.h"
#include "progression/filters/AchievementFilter.h"

namespace game {

class AccuracyFilter final : public BaseAchievementFilter, public IChallengeCheckerFilter {
public:
    float accuracy = 0.0f;
    CompareMode compareModes = CompareMode::LESS_THAN;

    bool Match(const IAchievementCondition* condition) override;
    bool IsBroke(const MatchRecorder&) override { return false; }
    std::string LiveUpdate(const MatchRecorder& record) override;
    // Without the percent signs of the live text.
    std::string EndUpdate(const MatchCondition& condition) override;
    std::string Description() override;
    std::string KindName() const override { return "AccuracyFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

}  // namespace game
