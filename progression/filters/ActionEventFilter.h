#pragma once
// An action fired by a stage animation, by its event id.

#include "progression/filters/AchievementFilter.h"

namespace game {

class ActionEventFilter final : public BaseAchievementFilter {
public:
    std::string eventId;

    // Reads an action-event condition only.
    bool Match(const IAchievementCondition* condition) override;
    std::string Description() override { return "Hit " + eventId; }
    std::string KindName() const override { return "ActionEventFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;
};

}  // namespace game
