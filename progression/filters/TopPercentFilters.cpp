/*
 * Checks a record's TopPercent against a limit, a configurable one or a fixed 1, and builds the
 * coloured challenge text for it. EndUpdate asks the same Match that decides the filter, so the
 * colour shown at the end agrees with the result.
 */
#include "progression/filters/TopPercentFilters.h"

#include "core/ChallengeColorTags.h"
#include "engine/Json.h"

namespace game {
namespace {
const char* ColorOf(bool passed) {
    return passed ? ChallengeColorTags::passedColor : ChallengeColorTags::failedColor;
}
}  // namespace

// Shared by both Match methods, which test the record pointer first because this takes a
// reference.
bool IsTwoPlayerRecord(const MatchRecorder& record) { return record.GetGameMode() == GameMode::TwoJondal; }

bool TopPercentFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    // The comparison is strict: with a rating of 5, a TopPercent of 4 matches and 5 does not.
    return record && rating > static_cast<float>(record->TopPercent) && !IsTwoPlayerRecord(*record);
}

// Ignores the record and uses the failed colour throughout; the verdict's colour comes from
// EndUpdate.
std::string TopPercentFilter::LiveUpdate(const MatchRecorder&) {
    return std::string("<color=") + ChallengeColorTags::failedColor + ">" + ShortFloat(rating) +
           "% of top players</color>";
}

std::string TopPercentFilter::EndUpdate(const MatchCondition& condition) {
    return std::string("<color=") + ColorOf(Match(&condition)) + ">" + ShortFloat(rating) + "% of top players</color>";
}

std::string TopPercentFilter::Description() { return "Get into " + ShortFloat(rating) + "% of top players"; }

void TopPercentFilter::Read(const engine::JsonNode& data, const FilterReader&) { rating = data["rating"].AsFloat(); }

bool MaxTopPercentFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    // Here the limit itself counts: a TopPercent of 1 matches, while TopPercentFilter with a
    // rating of 1 would refuse it.
    return record && record->TopPercent <= 1 && !IsTwoPlayerRecord(*record);
}

std::string MaxTopPercentFilter::LiveUpdate(const MatchRecorder&) {
    return std::string("<color=") + ChallengeColorTags::failedColor + ">1% of top players</color>";
}

std::string MaxTopPercentFilter::EndUpdate(const MatchCondition& condition) {
    return std::string("<color=") + ColorOf(Match(&condition)) + ">1% of top players</color>";
}

}  // namespace game
