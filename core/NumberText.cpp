/*
 * Converts numbers to display text and parses typed text back. Both parsers take one path: trim,
 * drop a single plus, hand the rest to from_chars and insist that it reads to the very end. They
 * write the output argument only on success, so a default the caller put there survives bad input.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading "+"; the sign is ours to read.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and "++5" keep their plus so that from_chars refuses them; a
    // lone "+" stays and fails the same way.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

std::string NumberText::GroupThousands(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "∞" : "-∞";
    double rounded = std::round(number);  // halves away from zero
    if (rounded == 0) rounded = 0;         // no "-0"
    // The largest double has 309 digits before the decimal point, so 400 characters hold any
    // finite value.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(rounded));
    std::string digits(buffer);
    std::string out;
    if (rounded < 0) out.push_back('-');
    // The first group takes the digits left over: "1234567" has 7, and 7 % 3 = 1 gives "1", then
    // ",234" and ",567". For "123456" the remainder 0 becomes 3, or the text would begin with a
    // comma.
    size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

std::string NumberText::Float(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

bool NumberText::ParseInt(std::string_view text, int& out) {
    text = DropPlus(Trim(text));
    if (text.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // "12abc" stops before the end and "99999999999" reports out of range; both are refused.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool NumberText::ParseFloat(std::string_view text, float& out) {
    text = DropPlus(Trim(text));
    if (text.empty()) return false;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which only the isfinite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace game
