#pragma once
// The record's place among top players: within a given percent, or within the best 1%. Neither
// is ever met by a two-player record (a two-player run has no place among players).

#include "progression/filters/AchievementFilter.h"

namespace game {

class TopPercentFilter final : public BaseAchievementFilter, public IChallengeCheckerFilter {
public:
    float rating = 0.0f;

    bool Match(const IAchievementCondition* condition) override;
    bool IsBroke(const MatchRecorder&) override { return false; }
    // Red while playing: the place is known only at the end.
    std::string LiveUpdate(const MatchRecorder& record) override;
    std::string EndUpdate(const MatchCondition& condition) override;
    std::string Description() override;
    std::string KindName() const override { return "TopPercentFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

class MaxTopPercentFilter final : public BaseAchievementFilter, public IChallengeCheckerFilter {
public:
    bool Match(const IAchievementCondition* condition) override;
    bool IsBroke(const MatchRecorder&) override { return false; }
    std::string LiveUpdate(const MatchRecorder& record) override;
    std::string EndUpdate(const MatchCondition& condition) override;
    std::string Description() override { return "Get into 1% of top players"; }
    std::string KindName() const override { return "MaxTopPercentFilter"; }
    void Read(const engine::JsonNode&, const FilterReader&) override {}
};

// A record of the two-player mode.
bool IsTwoPlayerRecord(const MatchRecorder& record);

}  // namespace game
