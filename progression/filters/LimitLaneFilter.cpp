/*
 * Needs the record's pressed-lane count to equal the limit, so with a limit of 2 both one lane and
 * three lanes fail.
 */
#include "progression/filters/LimitLaneFilter.h"

#include "engine/Json.h"

namespace game {

bool LimitLaneFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    return record && record->PressedLaneCount() == limitLane;
}

void LimitLaneFilter::Read(const engine::JsonNode& data, const FilterReader&) { limitLane = data["limitLane"].AsInt(); }

}  // namespace game
