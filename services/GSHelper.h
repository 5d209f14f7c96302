#pragma once
// Builds the legacy backend's banner request and reads its answer. Game-wide, made on first use.

#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/Json.h"
#include "services/BannerData.h"

namespace game {

class GSHelper : public Singleton<GSHelper> {
public:
    static constexpr const char* kBackupObject = "ads_master.json";

    engine::JsonNode GetRequestBaseData() const { return engine::JsonNode::MakeObject(); }
    // The banner list for this game and placement. Never answers while online calls are off;
    // answers none when the backend cannot be reached or its answer is no banner list.
    void RQGetAdsData(const std::string& gameId, const std::string& adsId,
                      std::function<void(std::optional<BannerDataList>)> callback);

    // The answer text as a banner list: none for "", "{}", "No have function" or anything that is
    // not a JSON object with a "list" array.
    static std::optional<BannerDataList> ReadAnswer(const std::string& data);
};

}  // namespace game
