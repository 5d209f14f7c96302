#pragma once
// A song played on a given day of the week between two hours (local time of the record's date).

#include "progression/filters/AchievementFilter.h"

namespace game {

class PlayAtDayOfWeekFilter final : public BaseAchievementFilter {
public:
    int dayOfWeek = 0;  // Sunday 0 .. Saturday 6
    float fromHour = 0.0f;
    float toHour = 0.0f;

    // A record without a date matches nothing.
    bool Match(const IAchievementCondition* condition) override;
    std::string Description() override;
    std::string KindName() const override { return "PlayAtDayOfWeekFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

}  // namespace game
