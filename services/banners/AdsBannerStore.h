#pragma once
// What the cloud banners keep between launches: which banners were clicked (for good) and the
// last banner list fetched, as its JSON text.

#include <string>

#include "core/KeyValueStore.h"

namespace game {

struct CloudAdsBannerCollection;

class IAdsBannerStore {
public:
    virtual ~IAdsBannerStore() = default;
    virtual void MarkBannerClicked(const std::string& id) = 0;
    virtual bool IsBannerClicked(const std::string& id) = 0;
    // The cached list; an always-expired empty collection when nothing (or nothing readable) is kept.
    virtual CloudAdsBannerCollection LoadCachedBanners() = 0;
    virtual void SaveCachedBanners(const CloudAdsBannerCollection& collection) = 0;
};

class AdsBannerStore : public KeyValueStore, public IAdsBannerStore {
public:
    static constexpr const char* kClickedKey = "BannerClickedKey_";
    static constexpr const char* kCacheKey = "AdsBannersCacheKey";

    static AdsBannerStore& Instance();

    void MarkBannerClicked(const std::string& id) override;
    bool IsBannerClicked(const std::string& id) override;
    CloudAdsBannerCollection LoadCachedBanners() override;
    void SaveCachedBanners(const CloudAdsBannerCollection& collection) override;
};

}  // namespace game
