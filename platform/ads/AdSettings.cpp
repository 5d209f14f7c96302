/*
 * Turns the JSON settings file into an AdSettings value, starting from the defaults and letting
 * the reader overwrite fields. Load finds and reads the file and logs any error; FromJsonText does
 * the parsing and can be used on its own.
 */
#include "platform/ads/AdSettings.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/SettingsReader.h"

namespace platform {
namespace {

constexpr double kLongestSeconds = 3600.0;

void ReadNetwork(const SettingsReader& in, AdNetworkSettings& out) {
    in.Flag("enabled", out.enabled);
    in.Number("initDelay", out.initDelay, 0.0, kLongestSeconds);
    in.Number("loadDelay", out.loadDelay, 0.0, kLongestSeconds);
    in.Number("fillRate", out.fillRate, 0.0, 1.0);
}

}  // namespace

// The error pointer may be null. A parser message is kept; the generic one is for text that parses
// but is no object, such as [1, 2].
AdSettings AdSettings::FromJsonText(const std::string& text, std::string* error) {
    AdSettings s;
    auto json = engine::JsonNode::Parse(text, error);
    if (!json || !json->IsObject()) {
        if (error && error->empty()) *error = "not a JSON object";
        return s;
    }
    const SettingsReader in(kFileName, *json);
    in.Flag("enabled", s.enabled);
    in.Flag("autoClose", s.autoClose);
    in.Number("interstitialSeconds", s.interstitialSeconds, 0.0, kLongestSeconds);
    in.Number("rewardedSeconds", s.rewardedSeconds, 0.0, kLongestSeconds);
    ReadNetwork(in.Section("primary"), s.primary);
    ReadNetwork(in.Section("fallback"), s.fallback);
    return s;
}

AdSettings AdSettings::Load() {
    namespace fs = std::filesystem;
    if (engine::Application::persistentDataPath().empty()) return {};
    fs::path file = fs::path(engine::Application::persistentDataPath()) / kFileName;
    std::error_code ec;
    // With an error code this check does not throw; a failed lookup counts as no file and gives
    // the defaults without a log line.
    if (!fs::exists(file, ec)) return {};
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    // Both the read and the parse write to the same error string, so the one check below covers
    // either.
    AdSettings s = text ? FromJsonText(*text, &error) : AdSettings{};
    if (!error.empty())
        engine::Debug::LogError(std::string("Advert settings ") + kFileName + " could not be read (" + error +
                                "); the advert networks keep their defaults");
    return s;
}

}  // namespace platform
