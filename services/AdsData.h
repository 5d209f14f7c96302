#pragma once
// The advert unit identifiers of both networks: a data asset of the resources ("AndroidAdsData"),
// read once and kept for the run.

#include <memory>
#include <string>

namespace game {

class AdsData {
public:
    static constexpr const char* kPlatformPrefix = "Android";
    static constexpr const char* kAssetName = "AdsData";

    static inline std::shared_ptr<AdsData> ins;

    std::string primary_banner_id;
    std::string primary_full_video_id;
    std::string primary_reward_video_id;
    std::string primary_reward_full_id;
    std::string primary_app_open_ad_id;
    std::string FALLBACK_ADS_ID;  // the fallback network's seven-digit game id
    std::string fallback_full_video_id = "video";
    std::string fallback_full_reward_id = "rewardedVideo";

    // The asset, read on first use. A missing one is an error line and empty identifiers, with
    // which no network fills a request.
    static std::shared_ptr<AdsData> Get();
    // The resource loader: the asset's JSON text, one member per field.
    static std::shared_ptr<AdsData> LoadResource(const std::string& path);
    static std::shared_ptr<AdsData> Parse(const std::string& text, const std::string& origin);
};

}  // namespace game
