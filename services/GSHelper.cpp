/*
 * Sends the banner request through the shared GSRestAPI component and turns whatever text comes
 * back into a list or none.
 */
#include "services/GSHelper.h"

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/GSRestAPI.h"

namespace game {

std::optional<BannerDataList> GSHelper::ReadAnswer(const std::string& data) {
    // These known empty answers are sorted out before parsing, so they give none without the
    // warning that any other unreadable text causes.
    if (data.empty() || data.find("No have function") != std::string::npos || data == "{}") return std::nullopt;
    auto list = BannerDataList::Parse(data);
    if (!list) engine::Debug::LogWarning("The legacy backend's answer is not a banner list; no banners this time");
    return list;
}

void GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId,
                            std::function<void(std::optional<BannerDataList>)> callback) {
    if (GameConfig::isApiEnabled <= 0) return;
    engine::JsonNode body = GetRequestBaseData();
    body.Set("get_banner_ads", true);
    body.Set("gameId", gameId);
    body.Set("adsId", adsId);
    GSRestAPI* api = GSRestAPI::Instance.get();
    // With no live component, one is made, and it registers itself in Awake for later calls; this
    // call sends nothing and answers none at once.
    if (!api) {
        engine::GameObject::Create("GSRestAPI")->AddComponent<GSRestAPI>();
        if (callback) callback(std::nullopt);
        return;
    }
    api->isUseBackupServer = GameConfig::useBackupServer > 0;
    // The lambdas copy the ids and the callback because the answer can come after this function
    // has returned.
    api->GetRequest(
        body.ToString(),
        [gameId, adsId, callback](std::string data) {
            engine::Debug::Log("Banner + " + gameId + " - " + adsId + " : " + data);
            auto list = ReadAnswer(data);
            if (callback) callback(std::move(list));
        },
        [callback] {
            if (callback) callback(std::nullopt);
        },
        kBackupObject);
}

}  // namespace game
