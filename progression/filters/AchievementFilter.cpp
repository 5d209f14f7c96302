/*
 * Helpers shared by the filters, for taking a song's record out of a condition and for building
 * the texts they show.
 */
#include "progression/filters/AchievementFilter.h"

#include <charconv>

namespace game {

bool BaseAchievementFilter::IsAvatarAchievementFilter() const {
    return dynamic_cast<const IIconFilter*>(this) != nullptr;
}

const MatchRecorder* RecordOf(const IAchievementCondition* condition) {
    auto* match = dynamic_cast<const MatchCondition*>(condition);
    return match ? match->matchRecorder.get() : nullptr;
}

std::string ShortFloat(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    if (key.empty()) return text;
    // The search goes on after the inserted value, so a value that itself contains the key is not
    // replaced again and the loop ends.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace game
