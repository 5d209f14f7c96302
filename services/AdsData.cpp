/*
 * Loads the advert identifiers from a JSON text resource and keeps one shared copy in
 * AdsData::ins. Get is the entry point and gives back an object even when loading fails, so
 * callers need no null check; LoadResource and Parse turn the resource's text into that object.
 */
#include "services/AdsData.h"

#include "core/GameStatics.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// The comma expression registers the reset during static initialisation; after a reset, the next
// Get reads the resource again.
const bool kResetRegistered = (RegisterStaticReset([] { AdsData::ins = nullptr; }), true);

void Read(const engine::JsonNode& json, const char* key, std::string& field) {
    // An absent key leaves the field's default, so fallback_full_video_id stays "video" when the
    // file omits it.
    if (json.HasKey(key)) field = json[key].AsString();
}

}  // namespace

std::shared_ptr<AdsData> AdsData::Get() {
    if (ins) return ins;
    ins = engine::Resources::Load<AdsData>(std::string(kPlatformPrefix) + kAssetName);
    if (!ins) {
        engine::Debug::LogError(std::string("Advert data ") + kPlatformPrefix + kAssetName +
                                " is missing from the resources; no advert can be requested");
        // The empty object is cached too, so the error is logged once rather than on each call.
        ins = std::make_shared<AdsData>();
    }
    return ins;
}

std::shared_ptr<AdsData> AdsData::LoadResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    // Null means that there is no such resource. Unreadable JSON gives a default object instead,
    // with the error logged by Parse.
    if (!text) return nullptr;
    return Parse(text->text, path);
}

std::shared_ptr<AdsData> AdsData::Parse(const std::string& text, const std::string& origin) {
    auto data = std::make_shared<AdsData>();
    std::string error;
    auto json = engine::JsonNode::Parse(text, &error);
    if (!json || !json->IsObject()) {
        engine::Debug::LogError("Advert data " + origin + " could not be read (" +
                                (error.empty() ? std::string("not a JSON object") : error) +
                                "); no advert can be requested");
        return data;
    }
    Read(*json, "primary_banner_id", data->primary_banner_id);
    Read(*json, "primary_full_video_id", data->primary_full_video_id);
    Read(*json, "primary_reward_video_id", data->primary_reward_video_id);
    Read(*json, "primary_reward_full_id", data->primary_reward_full_id);
    Read(*json, "primary_app_open_ad_id", data->primary_app_open_ad_id);
    Read(*json, "FALLBACK_ADS_ID", data->FALLBACK_ADS_ID);
    Read(*json, "fallback_full_video_id", data->fallback_full_video_id);
    Read(*json, "fallback_full_reward_id", data->fallback_full_reward_id);
    return data;
}

}  // namespace game
