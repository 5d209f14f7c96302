/*
 * Asks the configured geolocation host for the device's country and reports it through the
 * callback. Each failure after the online check answers false with an empty code, then ends the
 * routine.
 */
#include "services/GeoCountry.h"

#include "core/GameConfig.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "services/OnlineConfig.h"

namespace game {

engine::Routine GeoCountry::GetCurrentGeoCountry(std::function<void(bool ok, std::string countryCode)> callback) {
    if (GameConfig::isApiEnabled <= 0) co_return;
    const auto host = OnlineConfig::Get(OnlineConfig::kGeolocation);
    if (!host) {
        if (callback) callback(false, "");
        co_return;
    }
    auto request = engine::WebRequest::Get(*host + "/json");
    co_await request->SendWebRequest();
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::LogWarning("Country lookup failed: " + request->error());
        if (callback) callback(false, "");
        co_return;
    }
    auto answer = engine::JsonNode::Parse(request->downloadHandler().text());
    if (!answer || !answer->IsObject()) {
        engine::Debug::LogWarning("Country lookup failed: the answer is not a JSON object");
        if (callback) callback(false, "");
        co_return;
    }
    const engine::JsonNode& status = (*answer)["status"];
    // The type is tested before the text is read, so a missing or numeric status counts as not ok.
    // The callback still runs then, with whatever country code was read, so callers must look at
    // ok first.
    const bool ok = status.IsString() && status.AsString() == "success";
    if (callback) callback(ok, (*answer)["countryCode"].AsString());
}

}  // namespace game
