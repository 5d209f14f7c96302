/*
 * Implements what achievements share by walking one ordered filter list, in which null entries are
 * skipped. Progress and MatchFilters first stamp each filter with this achievement's id; the texts
 * go through the keyword filters, and the secondary icon comes from an avatar filter. The
 * collected state is not held here: MatchFilters writes it to the achievement store and Collected
 * reads it back.
 */
#include "progression/achievements/BaseAchievement.h"

#include "core/Song.h"
#include "core/StoreProvider.h"
#include "engine/Log.h"
#include "progression/filters/CountableFilters.h"
#include "progression/filters/FilterFailure.h"

namespace game {

bool BaseAchievement::UseAvatarAchievementFilter() const {
    if (!usedSongOrWeekSprite) return false;
    for (const auto& filter : filters)
        if (filter && filter->IsAvatarAchievementFilter()) return true;
    return false;
}

std::shared_ptr<engine::Sprite> BaseAchievement::SecondaryIcon() {
    if (!UseAvatarAchievementFilter()) {
        FilterFailure::Report("Achievement " + id + " doesn't have any avatar achievement filter");
        return nullptr;
    }
    // The first avatar filter decides alone: if it is neither an icon filter nor a countable one,
    // the result is null even when a later filter has an icon.
    for (const auto& filter : filters) {
        if (!filter || !filter->IsAvatarAchievementFilter()) continue;
        if (IIconFilter* iconFilter = filter->AsIconFilter()) return iconFilter->Icon();
        if (auto* countable = dynamic_cast<BaseCountableFilter*>(filter.get())) return countable->Icon();
        return nullptr;
    }
    return nullptr;
}

bool BaseAchievement::Collected() const { return StoreProvider::instance.AchievementStore().IsCollected(id); }

AchievementProgress BaseAchievement::Progress() {
    AchievementProgress sum;
    for (const auto& filter : filters) {
        if (!filter) continue;
        filter->achievementId = id;
        AchievementProgress part = filter->Progress();
        // Parts of 3 of 10 and 1 of 1 add 4 to current and 11 to total.
        sum.current += part.current;
        sum.total += part.total;
    }
    return sum;
}

FilterList BaseAchievement::KeyworkFilters() const {
    FilterList keyword;
    for (const auto& filter : filters)
        if (filter && filter->AsKeywordFilter()) keyword.push_back(filter);
    return keyword;
}

std::string BaseAchievement::ReplaceKeywords(std::string text) const {
    for (const auto& filter : KeyworkFilters()) text = filter->AsKeywordFilter()->ReplaceKeywords(std::move(text));
    return text;
}

bool BaseAchievement::MatchFilters(const IGameActivity& activity) {
    // Stays true when there is no filter to ask, so an empty list passes and is collected.
    bool result = true;
    for (const auto& filter : filters) {
        if (!filter) continue;
        filter->achievementId = id;
        auto condition = activity.GetCondition();
        // A new watch for each filter, so a failure is seen before the next filter is asked.
        FilterFailure::Watch watch;
        bool matched = filter->Match(condition.get());
        if (watch.Failed()) {
            engine::Debug::LogWarning("Achievement " + id + " skipped for activity " + activity.Id());
            return false;
        }
        result = result && matched;
    }
    if (!result) return false;
    StoreProvider::instance.AchievementStore().MarkCollected(id);
    return true;
}

// A null activity or one of another kind gives false; a finished song without a recorder counts as
// finished.
bool BaseAchievement::IsFinishedSong(const IGameActivity* activity) {
    auto* finished = dynamic_cast<const FinishedSongActivity*>(activity);
    return finished && !(finished->matchRecorder && finished->matchRecorder->SongId == Song::TutorialId);
}

}  // namespace game
