/*
 * Compares a record's accuracy with the threshold and comparison taken in by Read, and uses that
 * same comparison for the verdict and for the colour of the live and final texts.
 */
#include "progression/filters/AccuracyFilter.h"

#include "core/ChallengeColorTags.h"
#include "engine/Json.h"
#include "progression/CommonUtils.h"
#include "progression/filters/FilterReader.h"

namespace game {
namespace {
const char* ColorOf(bool passed) {
    return passed ? ChallengeColorTags::passedColor : ChallengeColorTags::failedColor;
}
}  // namespace

bool AccuracyFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    // The null test comes first, so a condition that yields no record fails rather than being
    // compared as 0.
    return record && CommonUtils::Compare(compareModes, record->Accuracy, accuracy);
}

std::string AccuracyFilter::LiveUpdate(const MatchRecorder& record) {
    // The record is at hand here, so the comparison is made directly instead of through Match,
    // which needs a condition.
    return std::string("<color=") + ColorOf(CommonUtils::Compare(compareModes, record.Accuracy, accuracy)) +
           ">Accuracy " + CommonUtils::CompareSymbol(compareModes, "") + " " + ShortFloat(accuracy) +
           "%: " + ShortFloat(record.Accuracy) + "%</color>";
}

std::string AccuracyFilter::EndUpdate(const MatchCondition& condition) {
    // The 0 serves the display only; the colour comes from Match, which looks the record up for
    // itself.
    float actual = condition.matchRecorder ? condition.matchRecorder->Accuracy : 0.0f;
    return std::string("<color=") + ColorOf(Match(&condition)) + ">Accuracy " +
           CommonUtils::CompareSymbol(compareModes, "") + " " + ShortFloat(accuracy) + ": " + ShortFloat(actual) +
           "</color>";
}

std::string AccuracyFilter::Description() {
    return "Accuracy " + CommonUtils::CompareSymbol(compareModes, ChallengeColorTags::failedColor) + " " +
           ShortFloat(accuracy) + "%";
}

void AccuracyFilter::Read(const engine::JsonNode& data, const FilterReader& reader) {
    accuracy = data["accuracy"].AsFloat();
    compareModes = reader.ReadCompareMode(data, compareModes);
}

}  // namespace game
