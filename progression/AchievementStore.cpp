/*
 * Keeps achievement progress as small values under built string keys, reading the store on each
 * call and holding no copy of its own. Week lists pass through SplitIds on the way in and JoinIds
 * on the way out, so an edit reads the whole text, changes the list and writes the whole text
 * back. The comma is the separator and is not escaped, so a song id must not contain one.
 */
#include "progression/AchievementStore.h"

#include <algorithm>

#include "core/AnalyticsEventLoggers.h"

namespace game {
namespace {

// Empty pieces are skipped: an empty text gives an empty list, and "a,,b" gives a and b.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // The bound is inclusive because start ends one past the text: for "a,b" it goes 0, 2, 4 and
    // the loop stops at 4 > 3.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) {
        if (!text.empty()) text += ',';
        text += id;
    }
    return text;
}

}  // namespace

std::string AchievementStore::WeekKey(int week) {
    return std::string(kNoMissedWeekPrefix) + "_" + std::to_string(week);
}

std::vector<std::string> AchievementStore::GetNoMissedSongsInWeek(const std::string&, int week) {
    return SplitIds(GetValue<std::string>(WeekKey(week), ""));
}

std::vector<std::string> AchievementStore::SaveNoMissedStoryModeSong(const std::string& achievementId, int week,
                                                                     const std::string& songId) {
    auto songs = GetNoMissedSongsInWeek(achievementId, week);
    if (songId.empty()) return songs;
    songs.push_back(songId);
    std::vector<std::string> unique;
    // The first occurrence wins, so a song saved again keeps its place, and repeats already in the
    // stored text are dropped as well.
    for (auto& id : songs)
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(std::move(id));
    SetValue(WeekKey(week), JoinIds(unique));
    return unique;
}

void AchievementStore::RemoveMissedStoryModeSong(const std::string& achievementId, int week,
                                                 const std::string& songId) {
    if (songId.empty()) return;
    auto songs = GetNoMissedSongsInWeek(achievementId, week);
    std::erase(songs, songId);
    SetValue(WeekKey(week), JoinIds(songs));
}

int AchievementStore::GetCounter(const std::string& achievementId) {
    return GetValue<int>(kCounterPrefix + achievementId, 0);
}

void AchievementStore::IncreaseCounter(const std::string& achievementId) {
    SetValue(kCounterPrefix + achievementId, GetCounter(achievementId) + 1);
}

void AchievementStore::MarkCollected(const std::string& achievementId) {
    SetValue(kCollectedPrefix + achievementId, 1);
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnCollectedAchievement(achievementId);
}

// Only a stored 1 counts as collected; an absent key reads as 0.
bool AchievementStore::IsCollected(const std::string& achievementId) {
    return GetValue<int>(kCollectedPrefix + achievementId, 0) == 1;
}

}  // namespace game
