#pragma once
// Counting filters: an activity that passes every target filter (tried in order, stopping at the
// first that fails) is counted, and the filter matches when the count compares with `count`.
// The persistent kind keeps the count in the achievement store under the owning achievement's
// id, so two such filters of one achievement share one count; the volatile kind keeps it in the
// filter and loses it when the game ends.

#include <memory>

#include "progression/CompareMode.h"
#include "progression/filters/AchievementFilter.h"

namespace game {

class BaseCountableFilter : public BaseAchievementFilter, public IKeywordFilter {
public:
    static constexpr const char* kNoAchievementId = "Achievement id is not assigned!";

    int count = 0;
    CompareMode compareModes = CompareMode::EQUALS;
    FilterList targets;

    virtual int GetCurrentCount() = 0;
    virtual void IncreaseCounter() = 0;

    // Without an achievement id: a failure report and no match.
    bool Match(const IAchievementCondition* condition) override;
    // Counting filters describe nothing: an error line and the empty text.
    std::string Description() override;
    bool IsAvatarAchievementFilter() const override;
    // The first avatar target's icon, when it gives one.
    std::shared_ptr<engine::Sprite> Icon();
    FilterList KeyworkFilters() const;
    std::string ReplaceKeywords(std::string text) override;
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

class NoneVolatineCountableFilter final : public BaseCountableFilter {
public:
    int GetCurrentCount() override;
    void IncreaseCounter() override;
    AchievementProgress Progress() override { return {GetCurrentCount(), count}; }
    std::string KindName() const override { return "NoneVolatineCountableFilter"; }
};

class VolatineCountableFilter final : public BaseCountableFilter {
public:
    int currentCount = 0;

    int GetCurrentCount() override { return currentCount; }
    void IncreaseCounter() override { ++currentCount; }
    AchievementProgress Progress() override { return {currentCount, count}; }
    std::string KindName() const override { return "VolatineCountableFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

}  // namespace game
