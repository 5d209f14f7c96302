/*
 * Builds filter objects from data through a table of factories keyed by kind name. The constructor
 * fills the table; Read looks up the entry's kind, makes a filter with its defaults, names it and
 * lets it read its own fields. Counting filters call back into ReadList for their targets, so
 * nested entries take the same path. An entry that gives no filter is dropped from its list, and
 * the others are still read.
 */
#include "progression/filters/FilterReader.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "progression/filters/AccuracyFilter.h"
#include "progression/filters/ActionEventFilter.h"
#include "progression/filters/CountableFilters.h"
#include "progression/filters/LimitLaneFilter.h"
#include "progression/filters/ModeFilters.h"
#include "progression/filters/PlayAtDayOfWeekFilter.h"
#include "progression/filters/RecordCountFilters.h"
#include "progression/filters/SongFilter.h"
#include "progression/filters/StoryModeWeekFilter.h"
#include "progression/filters/TopPercentFilters.h"
#include "progression/filters/WeekFilter.h"

namespace game {
namespace {
// Takes the key from a throwaway filter's KindName, so the table and the filter cannot disagree
// about the name. T needs a default constructor.
template <class T>
void AddKind(FilterReader& reader) {
    reader.Add(T().KindName(), [] { return std::make_shared<T>(); });
}
}  // namespace

FilterReader::FilterReader() {
    AddKind<GoodFilter>(*this);
    AddKind<PerfectFilter>(*this);
    AddKind<CoolFilter>(*this);
    AddKind<MissFilter>(*this);
    AddKind<ScoreFilter>(*this);
    AddKind<AccuracyFilter>(*this);
    AddKind<TopPercentFilter>(*this);
    AddKind<MaxTopPercentFilter>(*this);
    AddKind<SongFilter>(*this);
    AddKind<WeekFilter>(*this);
    AddKind<StoryModeWeekFilter>(*this);
    AddKind<GameModeFilter>(*this);
    AddKind<DifficultyModeFilter>(*this);
    AddKind<PlayAtDayOfWeekFilter>(*this);
    AddKind<LimitLaneFilter>(*this);
    AddKind<ActionEventFilter>(*this);
    AddKind<NoneVolatineCountableFilter>(*this);
    AddKind<VolatineCountableFilter>(*this);
}

// Adding a kind that is already known replaces its factory.
void FilterReader::Add(const std::string& kind, Factory factory) { factories_[kind] = std::move(factory); }

std::shared_ptr<BaseAchievementFilter> FilterReader::Read(const engine::JsonNode& data) const {
    // A null entry is not treated as an error, so it gives no log line.
    if (data.IsNull()) return nullptr;
    if (!data.IsObject()) {
        engine::Debug::LogError("Achievement filter is not an object: " + data.ToString());
        return nullptr;
    }
    std::string kind = data["kind"].AsString();
    auto it = factories_.find(kind);
    if (it == factories_.end()) {
        engine::Debug::LogError("Unknown achievement filter kind \"" + kind + "\"");
        return nullptr;
    }
    // The factories added by the constructor make a new object each time, so two entries of one
    // kind keep separate fields and counts.
    auto filter = it->second();
    filter->name = data.HasKey("name") ? data["name"].AsString() : kind;
    filter->Read(data, *this);
    return filter;
}

FilterList FilterReader::ReadList(const engine::JsonNode& data) const {
    FilterList filters;
    if (data.IsNull()) return filters;
    if (!data.IsArray()) {
        engine::Debug::LogError("Achievement filters are not a list: " + data.ToString());
        return filters;
    }
    for (const auto& entry : data.Elements())
        if (auto filter = Read(entry)) filters.push_back(std::move(filter));
    return filters;
}

CompareMode FilterReader::ReadCompareMode(const engine::JsonNode& data, CompareMode fallback) const {
    const engine::JsonNode& mode = data["compareModes"];
    if (mode.IsNull()) return fallback;
    std::string text = mode.AsString();
    if (text == "EQUALS" || text == "0") return CompareMode::EQUALS;
    if (text == "LESS_THAN" || text == "1") return CompareMode::LESS_THAN;
    if (text == "MORE_THAN" || text == "2") return CompareMode::MORE_THAN;
    engine::Debug::LogError("Unknown compare mode \"" + text + "\"; " + std::string(data["kind"].AsString()) +
                            " keeps its own");
    // Filters pass their present mode as the fallback, so a misspelt mode leaves a new MissFilter
    // at LESS_THAN and a new counting filter at EQUALS.
    return fallback;
}

}  // namespace game
