/*
 * Tests the weekday and hour of a record's date after turning it into local time, so the same
 * moment can match in one time zone and not in another.
 */
#include "progression/filters/PlayAtDayOfWeekFilter.h"

#include <ctime>

#include "engine/Json.h"

namespace game {

bool PlayAtDayOfWeekFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    if (!record || !record->Date) return false;
    std::time_t time = std::chrono::system_clock::to_time_t(*record->Date);
    std::tm local{};
    if (!localtime_r(&time, &local)) return false;
    auto hour = static_cast<float>(local.tm_hour);
    // Minutes are dropped and both ends are included: with fromHour 18 and toHour 20, 20:59 still
    // matches and 21:00 does not.
    return local.tm_wday == dayOfWeek && fromHour <= hour && hour <= toHour;
}

std::string PlayAtDayOfWeekFilter::Description() {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // A day outside 0 to 6 gives an empty name, which keeps the index inside the table.
    const char* day = dayOfWeek >= 0 && dayOfWeek < 7 ? kDays[dayOfWeek] : "";
    return "Playing from " + ShortFloat(fromHour) + " to " + ShortFloat(toHour) + " on " + day;
}

void PlayAtDayOfWeekFilter::Read(const engine::JsonNode& data, const FilterReader&) {
    dayOfWeek = data["dayOfWeek"].AsInt();
    fromHour = data["fromHour"].AsFloat();
    toHour = data["toHour"].AsFloat();
}

}  // namespace game
