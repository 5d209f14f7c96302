/*
 * Turns a test of single activities into a count that is tested in turn. Match asks the target
 * filters first, then adds one through IncreaseCounter and compares what GetCurrentCount returns,
 * so the two kinds differ mainly in where those methods keep the number. Icon and keyword texts
 * are handed on to the targets that can give them.
 */
#include "progression/filters/CountableFilters.h"

#include "core/StoreProvider.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "progression/CommonUtils.h"
#include "progression/filters/FilterFailure.h"
#include "progression/filters/FilterReader.h"

namespace game {

bool BaseCountableFilter::Match(const IAchievementCondition* condition) {
    if (achievementId.empty()) {
        FilterFailure::Report(kNoAchievementId);
        return false;
    }
    // Without targets nothing is counted; the loop below would otherwise let every activity
    // through.
    if (targets.empty()) return false;
    for (const auto& target : targets)
        if (!target || !target->Match(condition)) return false;
    // Counting comes before comparing, so this activity is included: with count 3 and EQUALS the
    // third passing activity matches and the fourth does not. Match changes state, and asking
    // twice about one activity counts it twice.
    IncreaseCounter();
    return CommonUtils::Compare(compareModes, GetCurrentCount(), count);
}

std::string BaseCountableFilter::Description() {
    engine::Debug::LogError("The method or operation is not implemented.");
    return "";
}

bool BaseCountableFilter::IsAvatarAchievementFilter() const {
    for (const auto& target : targets)
        if (target && target->IsAvatarAchievementFilter()) return true;
    return false;
}

std::shared_ptr<engine::Sprite> BaseCountableFilter::Icon() {
    for (const auto& target : targets) {
        if (!target || !target->IsAvatarAchievementFilter()) continue;
        IIconFilter* icon = target->AsIconFilter();
        return icon ? icon->Icon() : nullptr;
    }
    return nullptr;
}

FilterList BaseCountableFilter::KeyworkFilters() const {
    FilterList keyword;
    for (const auto& target : targets)
        if (target && target->AsKeywordFilter()) keyword.push_back(target);
    return keyword;
}

std::string BaseCountableFilter::ReplaceKeywords(std::string text) {
    for (const auto& target : KeyworkFilters()) text = target->AsKeywordFilter()->ReplaceKeywords(std::move(text));
    return text;
}

void BaseCountableFilter::Read(const engine::JsonNode& data, const FilterReader& reader) {
    count = data["count"].AsInt();
    compareModes = reader.ReadCompareMode(data, compareModes);
    targets = reader.ReadList(data["targets"]);
}

int NoneVolatineCountableFilter::GetCurrentCount() {
    return StoreProvider::instance.AchievementStore().GetCounter(achievementId);
}

void NoneVolatineCountableFilter::IncreaseCounter() {
    StoreProvider::instance.AchievementStore().IncreaseCounter(achievementId);
}

void VolatineCountableFilter::Read(const engine::JsonNode& data, const FilterReader& reader) {
    BaseCountableFilter::Read(data, reader);
    // Data may start the count above zero: with currentCount 2 and count 3 under EQUALS, the next
    // passing activity matches.
    currentCount = data["currentCount"].AsInt();
}

}  // namespace game
