#pragma once
// Per achievement: whether it is collected and the count its persistent counting filters share.
// Per story week: the songs finished within a story-week filter's miss limit, one list per week
// that every such filter of every achievement reads and writes.
//
// Keys:
//   "AchievementStorage_Collected_" + id   int, 1 = collected
//   "AchievementCounterKey_" + id          int, absent = 0
//   "NoMissedSongsInWeekKey_" + week       comma-separated song ids

#include <string>
#include <vector>

#include "core/KeyValueStore.h"

namespace game {

class IAchievementStore {
public:
    virtual ~IAchievementStore() = default;
    virtual std::vector<std::string> GetNoMissedSongsInWeek(const std::string& achievementId, int week) = 0;
    // Adds the song to the week's list (once) and answers the list; an empty id writes nothing.
    virtual std::vector<std::string> SaveNoMissedStoryModeSong(const std::string& achievementId, int week,
                                                               const std::string& songId) = 0;
    virtual void RemoveMissedStoryModeSong(const std::string& achievementId, int week, const std::string& songId) = 0;
    virtual int GetCounter(const std::string& achievementId) = 0;
    virtual void IncreaseCounter(const std::string& achievementId) = 0;
    // Also reports the collection to analytics.
    virtual void MarkCollected(const std::string& achievementId) = 0;
    virtual bool IsCollected(const std::string& achievementId) = 0;
};

class AchievementStore : public KeyValueStore, public IAchievementStore {
public:
    static constexpr const char* kCollectedPrefix = "AchievementStorage_Collected_";
    static constexpr const char* kCounterPrefix = "AchievementCounterKey_";
    static constexpr const char* kNoMissedWeekPrefix = "NoMissedSongsInWeekKey";

    static std::string WeekKey(int week);

    std::vector<std::string> GetNoMissedSongsInWeek(const std::string& achievementId, int week) override;
    std::vector<std::string> SaveNoMissedStoryModeSong(const std::string& achievementId, int week,
                                                       const std::string& songId) override;
    void RemoveMissedStoryModeSong(const std::string& achievementId, int week, const std::string& songId) override;
    int GetCounter(const std::string& achievementId) override;
    void IncreaseCounter(const std::string& achievementId) override;
    void MarkCollected(const std::string& achievementId) override;
    bool IsCollected(const std::string& achievementId) override;
};

}  // namespace game
