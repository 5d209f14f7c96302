/*
 * Does the comparing, the texts and the reading once for all the count filters, with the value,
 * target, label and field name supplied by each kind. Match and LiveUpdate use the same
 * comparison, while IsBroke asks whether a run still in play can yet meet the goal. The result of
 * the comparison picks the colour of the state texts.
 */
#include "progression/filters/RecordCountFilters.h"

#include "core/ChallengeColorTags.h"
#include "engine/Json.h"
#include "progression/CommonUtils.h"
#include "progression/filters/FilterReader.h"

namespace game {

bool RecordCountFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    return record && CommonUtils::Compare(compareModes, ValueOf(*record), Target());
}

bool RecordCountFilter::IsBroke(const MatchRecorder& record) {
    // Treats the value as one that does not fall during a run. With target 5, LESS_THAN breaks at
    // 5 and EQUALS at 6; MORE_THAN cannot break, since the value may still rise.
    switch (compareModes) {
        case CompareMode::LESS_THAN: return ValueOf(record) >= Target();
        case CompareMode::MORE_THAN: return false;
        default: return ValueOf(record) > Target();
    }
}

std::string RecordCountFilter::StateText(bool passed, int value) const {
    return std::string("<color=") + (passed ? ChallengeColorTags::passedColor : ChallengeColorTags::failedColor) +
           ">" + Label() + " " + CommonUtils::CompareSymbol(compareModes, "") + " " + std::to_string(Target()) +
           ": " + std::to_string(value) + "</color>";
}

std::string RecordCountFilter::LiveUpdate(const MatchRecorder& record) {
    return StateText(CommonUtils::Compare(compareModes, ValueOf(record), Target()), ValueOf(record));
}

std::string RecordCountFilter::EndUpdate(const MatchCondition& condition) {
    // Match fails without a record, so the text then has the failed colour and shows 0, even where
    // a count of 0 would meet the target.
    return StateText(Match(&condition), condition.matchRecorder ? ValueOf(*condition.matchRecorder) : 0);
}

std::string RecordCountFilter::Description() {
    return std::string(Label()) + " " + CommonUtils::CompareSymbol(compareModes, ChallengeColorTags::failedColor) +
           " " + std::to_string(Target());
}

void RecordCountFilter::Read(const engine::JsonNode& data, const FilterReader& reader) {
    SetTarget(data[TargetField()].AsInt());
    compareModes = reader.ReadCompareMode(data, compareModes);
}

std::shared_ptr<GoodFilter> GoodFilter::CreateFilter(int good, CompareMode mode) {
    auto filter = std::make_shared<GoodFilter>();
    filter->good = good;
    filter->compareModes = mode;
    return filter;
}

std::shared_ptr<MissFilter> MissFilter::UnlimitMissFilter() {
    auto filter = std::make_shared<MissFilter>();
    // This is the largest 32-bit int: with LESS_THAN, any smaller miss count matches and leaves
    // the goal unbroken.
    filter->totalMiss = 2147483647;
    filter->compareModes = CompareMode::LESS_THAN;
    return filter;
}

std::string MissFilter::Description() {
    return totalMiss < 1 ? "No miss" : RecordCountFilter::Description();
}

}  // namespace game
