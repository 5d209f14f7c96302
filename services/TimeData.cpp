/*
 * Builds a date either from a JSON answer, refused whole when one part is unusable, or from the
 * device clock in local time.
 */
#include "services/TimeData.h"

#include <ctime>

#include "engine/Json.h"

namespace game {

std::optional<TimeData> TimeData::Parse(std::string_view text) {
    auto root = engine::JsonNode::Parse(text);
    if (!root || !root->IsObject()) return std::nullopt;
    const engine::JsonNode& y = (*root)["year"];
    const engine::JsonNode& m = (*root)["month"];
    const engine::JsonNode& d = (*root)["day"];
    // Checked before the conversion, so a quoted number such as "5" is refused.
    if (!y.IsNumber() || !m.IsNumber() || !d.IsNumber()) return std::nullopt;
    TimeData t(y.AsInt(), m.AsInt(), d.AsInt());
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
    return t;
}

TimeData TimeData::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: 100 and 0 become 2000 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string TimeData::Key(const std::string& name) const {
    return name + "-" + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

}  // namespace game
