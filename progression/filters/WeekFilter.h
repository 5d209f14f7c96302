#pragma once
// One story week, by number (capped at the last local week) or by week id. Gives the portrait of
// the week's first song as icon and its singer and week as keywords.

#include <memory>

#include "core/Song.h"
#include "progression/filters/AchievementFilter.h"

namespace game {

class WeekFilter final : public BaseAchievementFilter, public IIconFilter, public IKeywordFilter {
public:
    int week = 0;
    std::string weekId;
    bool useWeekId = false;

    // The smaller of the last local week and `week`.
    int Week() const;
    bool UseWeekId() const { return useWeekId; }
    // The first song of the week; none, after a failure report, when the week has no song.
    std::shared_ptr<Song> GetWeekSong() const;

    bool Match(const IAchievementCondition* condition) override;
    std::shared_ptr<engine::Sprite> Icon() override;
    // "~singer~", "~week~".
    std::string ReplaceKeywords(std::string text) override;
    // "Play at 2nd week"; a week number below 1 has no ordinal: an error line and the empty text.
    std::string Description() override;
    std::string KindName() const override { return "WeekFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;

    static std::shared_ptr<WeekFilter> CreateFilter(int week);
    // The weeks whose clearing opens a mode: min(the mode's unlock week, the last story week).
    static std::shared_ptr<WeekFilter> TwoJondalWeekFilter();
    static std::shared_ptr<WeekFilter> ShootingWeekFilter();
    static std::shared_ptr<WeekFilter> PebblonWeekFilter();
    static std::shared_ptr<WeekFilter> ChallengeWeekFilter();
    static std::shared_ptr<WeekFilter> NoteUpWeekFilter();

private:
    std::shared_ptr<Song> FirstSong() const;
};

}  // namespace game
