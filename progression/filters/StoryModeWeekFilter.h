#pragma once
// A story week cleared with every one of its songs finished in story mode within a miss limit.
// Songs are noted one by one in the achievement store's list for the week (shared by every such
// filter); a song finished over the limit is taken out again; the run that clears the week
// matches when the list holds all the week's songs.

#include <memory>

#include "progression/filters/RecordCountFilters.h"
#include "progression/filters/WeekFilter.h"

namespace game {

class StoryModeWeekFilter final : public BaseAchievementFilter, public IIconFilter, public IKeywordFilter {
public:
    std::shared_ptr<game::WeekFilter> weekFilter = std::make_shared<game::WeekFilter>();
    std::shared_ptr<MissFilter> missFilter = MissFilter::UnlimitMissFilter();

    const std::shared_ptr<game::WeekFilter>& WeekFilter() const { return weekFilter; }

    bool Match(const IAchievementCondition* condition) override;
    std::shared_ptr<engine::Sprite> Icon() override { return weekFilter->Icon(); }
    std::string ReplaceKeywords(std::string text) override { return weekFilter->ReplaceKeywords(std::move(text)); }
    std::string Description() override;
    std::string KindName() const override { return "StoryModeWeekFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;

    static std::shared_ptr<StoryModeWeekFilter> Create(std::shared_ptr<game::WeekFilter> week);
    // Clearing the week that opens a mode, with any number of misses.
    static std::shared_ptr<StoryModeWeekFilter> UnlockTwoJondalFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockPebblonModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
    static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();
};

}  // namespace game
