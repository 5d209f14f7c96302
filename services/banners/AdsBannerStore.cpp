/*
 * Keeps click marks and the last banner list in the key-value store. Each clicked banner has a key
 * of its own, the prefix plus its id, while the list is one JSON text that each save replaces.
 */
#include "services/banners/AdsBannerStore.h"

#include "engine/Log.h"
#include "services/banners/CloudAdsBannerCollection.h"

namespace game {

AdsBannerStore& AdsBannerStore::Instance() {
    static AdsBannerStore store;
    return store;
}

void AdsBannerStore::MarkBannerClicked(const std::string& id) { SetValue<int>(kClickedKey + id, 1); }

bool AdsBannerStore::IsBannerClicked(const std::string& id) { return GetValue<int>(kClickedKey + id, 0) > 0; }

CloudAdsBannerCollection AdsBannerStore::LoadCachedBanners() {
    const std::string text = GetValue<std::string>(kCacheKey, "");
    // Nothing saved yet is a normal case and gives no warning, unlike text that fails to parse.
    if (text.empty()) return CloudAdsBannerCollection::Empty();
    std::optional<engine::JsonNode> node = engine::JsonNode::Parse(text);
    if (!node || !node->IsObject()) {
        engine::Debug::LogWarning("The cached banner list is not readable; it is fetched again");
        return CloudAdsBannerCollection::Empty();
    }
    // Only the outer object is checked here; its content is left to FromJson.
    return CloudAdsBannerCollection::FromJson(*node);
}

void AdsBannerStore::SaveCachedBanners(const CloudAdsBannerCollection& collection) {
    SetValue<std::string>(kCacheKey, collection.ToJson().ToString());
}

}  // namespace game
