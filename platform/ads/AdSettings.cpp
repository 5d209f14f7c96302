#include "platform/ads/AdSettings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace platform {
namespace {

double Seconds(const engine::JsonNode& node, double fallback) {
    if (node.IsNull()) return fallback;
    double v = node.AsDouble();
    return std::isfinite(v) ? std::clamp(v, 0.0, 3600.0) : fallback;
}

void ReadNetwork(const engine::JsonNode& node, AdNetworkSettings& out) {
    if (!node.IsObject()) return;
    if (node.HasKey("enabled")) out.enabled = node["enabled"].AsBool();
    out.initDelay = Seconds(node["initDelay"], out.initDelay);
    out.loadDelay = Seconds(node["loadDelay"], out.loadDelay);
    if (node.HasKey("fillRate")) {
        double fill = node["fillRate"].AsDouble();
        if (std::isfinite(fill)) out.fillRate = std::clamp(fill, 0.0, 1.0);
    }
}

}  // namespace

AdSettings AdSettings::FromJsonText(const std::string& text, std::string* error) {
    AdSettings s;
    auto json = engine::JsonNode::Parse(text, error);
    if (!json || !json->IsObject()) {
        if (error && error->empty()) *error = "not a JSON object";
        return s;
    }
    const engine::JsonNode& j = *json;
    if (j.HasKey("enabled")) s.enabled = j["enabled"].AsBool();
    if (j.HasKey("autoClose")) s.autoClose = j["autoClose"].AsBool();
    s.interstitialSeconds = Seconds(j["interstitialSeconds"], s.interstitialSeconds);
    s.rewardedSeconds = Seconds(j["rewardedSeconds"], s.rewardedSeconds);
    ReadNetwork(j["primary"], s.primary);
    ReadNetwork(j["fallback"], s.fallback);
    return s;
}

AdSettings AdSettings::Load() {
    namespace fs = std::filesystem;
    if (engine::Application::persistentDataPath().empty()) return {};
    fs::path file = fs::path(engine::Application::persistentDataPath()) / kFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    AdSettings s = text ? FromJsonText(*text, &error) : AdSettings{};
    if (!error.empty())
        engine::Debug::LogError(std::string("Advert settings ") + kFileName + " could not be read (" + error +
                                "); the advert networks keep their defaults");
    return s;
}

}  // namespace platform
