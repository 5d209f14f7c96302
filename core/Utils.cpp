/*
 * Turns second counts into timer texts and offers a few small lookups. Both time formats cut the
 * count into fields with the same helper and then append the fields that are not zero, with
 * seconds written even at zero.
 */
#include "core/Utils.h"

#include "core/StringUtils.h"
#include "engine/anim/Animator.h"

namespace game {
namespace {

struct TimeParts {
    int days, hours, minutes, seconds;
};

// Each division drops the smaller units and each remainder drops the larger ones: 3725 gives 0
// days, 1 hour, 62 % 60 = 2 minutes and 5 seconds.
TimeParts Split(int s) { return {s / 86400, s / 3600 % 24, s / 60 % 60, s % 60}; }

// Folds the letters A to Z alone; other bytes, such as those of accented UTF-8 letters, stay as
// they are and must match exactly.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string Utils::FormatDuration(int s) {
    TimeParts t = Split(s);
    std::string out;
    if (s >= 86400) out += std::to_string(t.days) + "d ";
    if (t.hours > 0) out += std::to_string(t.hours) + "h ";
    if (t.minutes > 0) out += std::to_string(t.minutes) + "m ";
    out += std::to_string(t.seconds) + "sec";
    return out;
}

std::string Utils::FormatClock(int s) {
    TimeParts t = Split(s);
    std::string out;
    if (s >= 86400) out += std::to_string(t.days) + ":";
    if (t.hours > 0) out += std::to_string(t.hours) + ":";
    if (t.minutes >= 1 && t.minutes <= 9) out += "0";
    if (t.minutes > 0) out += std::to_string(t.minutes) + ":";
    if (t.seconds <= 9) out += "0";
    out += std::to_string(t.seconds);
    return out;
}

bool Utils::ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text) {
    const std::string wanted = Lower(text);
    for (const std::string& item : list)
        if (Lower(item) == wanted) return true;
    return false;
}

bool Utils::AnimatorHasParameter(std::string_view name, const engine::Animator* animator) {
    return animator && animator->HasParameter(name);
}

std::string Utils::FormatThousands(double number) { return StringUtils::getNumberDot(number); }

}  // namespace game
