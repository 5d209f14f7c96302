#pragma once
// A calendar date as the public current-time service answers it ({"year", "month", "day", ...}),
// or today's local date when the service cannot be asked or its answer makes no sense.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct TimeData {
    int year = 0;
    int month = 0;
    int day = 0;

    TimeData() = default;
    TimeData(int y, int m, int d) : year(y), month(m), day(d) {}

    // Nothing unless the text is a JSON object with a plausible year, month (1-12) and day (1-31).
    static std::optional<TimeData> Parse(std::string_view text);
    static TimeData Today();
    // name + "-" + year + "-" + month + "-" + day, decimal, without leading zeros.
    std::string Key(const std::string& name) const;
};

}  // namespace game
