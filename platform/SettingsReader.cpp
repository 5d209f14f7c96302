/*
 * Reads typed values out of a JSON object into variables that already hold their defaults. Each
 * read leaves the variable alone when the key is absent, warns and leaves it alone when the type
 * is wrong, and otherwise stores the value, clamped for numbers. Sections carry a dotted prefix,
 * so a warning names the full path of a nested key.
 */
#include "platform/SettingsReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Log.h"

namespace platform {
namespace {

// to_chars gives the shortest text that reads back as the same number, so 0.1 is logged as 0.1 and
// not with a tail of digits.
std::string Shortest(double v) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

const engine::JsonNode& EmptyObject() {
    // Static because a reader keeps only a reference to its node; a local object would be gone
    // once Section returns.
    static const engine::JsonNode empty = engine::JsonNode::MakeObject();
    return empty;
}

}  // namespace

SettingsReader::SettingsReader(std::string_view fileName, const engine::JsonNode& node)
    : SettingsReader(std::string(fileName), std::string(), node) {}

SettingsReader::SettingsReader(std::string fileName, std::string prefix, const engine::JsonNode& node)
    : fileName_(std::move(fileName)), prefix_(std::move(prefix)), node_(node) {}

void SettingsReader::Warn(std::string_view key, const std::string& problem, const std::string& outcome) const {
    engine::Debug::LogWarning("Settings " + fileName_ + ": \"" + Name(key) + "\" " + problem + "; " + outcome);
}

SettingsReader SettingsReader::Section(std::string_view key) const {
    const engine::JsonNode& child = node_[key];
    if (!child.IsNull() && !child.IsObject()) {
        Warn(key, "should be an object, not " + child.ToString(), "its settings keep their defaults");
        return {fileName_, Name(key) + ".", EmptyObject()};
    }
    // A missing section reads as null and gets the empty object without a warning, so every key in
    // it keeps its default. The prefix grows with depth: section "b" inside section "a" names its
    // keys "a.b.".
    return {fileName_, Name(key) + ".", child.IsObject() ? child : EmptyObject()};
}

void SettingsReader::Number(std::string_view key, double& value, double low, double high) const {
    if (!node_.HasKey(key)) return;
    const engine::JsonNode& v = node_[key];
    if (!v.IsNumber() || !std::isfinite(v.AsDouble())) {
        Warn(key, "should be a number, not " + v.ToString(), "the default " + Shortest(value) + " is used");
        return;
    }
    const double given = v.AsDouble();
    // Needs low to be no greater than high. With a range of 0 to 1, a given 1.5 is stored as 1 and
    // warned about.
    value = std::clamp(given, low, high);
    if (value != given)
        Warn(key, "is " + Shortest(given) + ", out of the range " + Shortest(low) + " to " + Shortest(high),
             Shortest(value) + " is used");
}

void SettingsReader::Whole(std::string_view key, int& value, int low, int high) const {
    if (!node_.HasKey(key)) return;
    const engine::JsonNode& v = node_[key];
    // Turning any other type into NaN lets the one test below refuse both wrong types and
    // fractions: 3.0 passes as 3, 2.5 does not.
    const double given = v.IsNumber() ? v.AsDouble() : NAN;
    if (!std::isfinite(given) || given != std::trunc(given)) {
        Warn(key, "should be a whole number, not " + v.ToString(),
             "the default " + std::to_string(value) + " is used");
        return;
    }
    // Clamped while still a double, because converting a value such as 1e12 straight to int would
    // be undefined.
    const double clamped = std::clamp(given, double(low), double(high));
    value = int(clamped);
    if (clamped != given)
        Warn(key,
             "is " + Shortest(given) + ", out of the range " + std::to_string(low) + " to " + std::to_string(high),
             std::to_string(value) + " is used");
}

void SettingsReader::Flag(std::string_view key, bool& value) const {
    if (!node_.HasKey(key)) return;
    const engine::JsonNode& v = node_[key];
    // Numbers are not taken as flags: 0 and 1 are warned about and the default stays.
    if (!v.IsBool()) {
        Warn(key, "should be true or false, not " + v.ToString(),
             std::string("the default ") + (value ? "true" : "false") + " is used");
        return;
    }
    value = v.AsBool();
}

}  // namespace platform
