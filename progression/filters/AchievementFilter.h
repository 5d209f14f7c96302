#pragma once
// A filter is one test over the condition of an activity (at most three misses, the song with a
// given id, the second story week cleared...). Achievements and challenge goals are ordered lists
// of them. Filters also give texts: a description for goal lists, keywords replaced in achievement
// titles, an avatar icon, and for challenge checkers the live and end texts of a run.

#include <memory>
#include <string>
#include <vector>

#include "core/MatchRecorder.h"
#include "progression/AchievementCondition.h"
#include "progression/AchievementProgress.h"

namespace engine {
class Sprite;
class JsonNode;
}  // namespace engine

namespace game {

class FilterReader;

class IAchievementFilter {
public:
    virtual ~IAchievementFilter() = default;
    virtual bool Match(const IAchievementCondition* condition) = 0;
    virtual AchievementProgress Progress() = 0;
};

// A filter that can also judge a run while it is played.
class IChallengeCheckerFilter {
public:
    virtual ~IChallengeCheckerFilter() = default;
    // The goal can no longer be met by this run.
    virtual bool IsBroke(const MatchRecorder& record) = 0;
    virtual std::string LiveUpdate(const MatchRecorder& record) = 0;
    virtual std::string EndUpdate(const MatchCondition& condition) = 0;
};

// Replaces its keywords ("~songName~", "~singer~", "~week~", "~mode~") in achievement texts.
class IKeywordFilter {
public:
    virtual ~IKeywordFilter() = default;
    virtual std::string ReplaceKeywords(std::string text) = 0;
};

class IIconFilter {
public:
    virtual ~IIconFilter() = default;
    virtual std::shared_ptr<engine::Sprite> Icon() = 0;
};

class BaseAchievementFilter : public IAchievementFilter {
public:
    // The owning achievement or goal writes its id here before every Match and Progress.
    std::string achievementId;
    // The asset's name, for log lines.
    std::string name;

    AchievementProgress Progress() override { return AchievementProgress::Zero(); }
    virtual std::string Description() = 0;
    // By default: the filter gives an icon.
    virtual bool IsAvatarAchievementFilter() const;
    // The kind's name in achievement data ("MissFilter").
    virtual std::string KindName() const = 0;
    // Reads the kind's own fields from achievement data; missing fields keep their defaults.
    virtual void Read(const engine::JsonNode& data, const FilterReader& reader) = 0;

    IIconFilter* AsIconFilter() { return dynamic_cast<IIconFilter*>(this); }
    IKeywordFilter* AsKeywordFilter() { return dynamic_cast<IKeywordFilter*>(this); }
};

using FilterList = std::vector<std::shared_ptr<BaseAchievementFilter>>;

// The record of the condition when it is a finished or lost song, else null.
const MatchRecorder* RecordOf(const IAchievementCondition* condition);

// "95.5", "100": floats in their shortest decimal form, as filter texts show them.
std::string ShortFloat(float value);

// Replaces every occurrence of `key` in `text`.
std::string ReplaceAll(std::string text, std::string_view key, std::string_view value);

}  // namespace game
