#pragma once
// Typed reads from a settings file of the data folder ("ads.json", "platform.json"). Such files
// are written by hand, so a value of the wrong type (a text where a number belongs, a number where
// true or false belongs) or out of its range is one warning that names the file and the key; a
// wrong type keeps the default, a value out of range is brought to the nearest end. A key that is
// not there keeps the default quietly.

#include <string>
#include <string_view>

#include "engine/Json.h"

namespace platform {

class SettingsReader {
public:
    // `node` must outlive the reader and its sections.
    SettingsReader(std::string_view fileName, const engine::JsonNode& node);

    // The reader of a nested object; one that is there but not an object is warned about, and
    // reads as empty.
    SettingsReader Section(std::string_view key) const;

    void Number(std::string_view key, double& value, double low, double high) const;
    void Whole(std::string_view key, int& value, int low, int high) const;
    void Flag(std::string_view key, bool& value) const;

private:
    SettingsReader(std::string fileName, std::string prefix, const engine::JsonNode& node);
    std::string Name(std::string_view key) const { return prefix_ + std::string(key); }
    void Warn(std::string_view key, const std::string& problem, const std::string& outcome) const;

    std::string fileName_;
    std::string prefix_;  // "primary." inside the "primary" section
    const engine::JsonNode& node_;
};

}  // namespace platform
