#pragma once
// Runs the cloud banners on a screen: once the remote configuration is in, and only while the
// cloud banner system, cross-promotion banners and online calls are all on, it shows the cached
// list while it is fresh, else fetches a new one (and caches it), hands each kind to its widget
// and reports the first banner of each as viewed.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/banners/CloudAdsBannerCollection.h"
#include "services/banners/CloudAdsBannerItemController.h"

namespace game {

class CloudAdsBannerController : public engine::ComponentOf<CloudAdsBannerController> {
public:
    engine::Ref<FullscreenAdsBannerItemController> fullScreenAdsBanner;
    engine::Ref<HomeAdsBannerItemController> homeAdsBanner;
    engine::Ref<SupportAdsBannerItemController> supportAdsBanner;
    engine::Ref<ForceUpdateCloudBannerItemController> forceUpdateBanner;

    void Update() override;
    void OnDestroy() override { destroyed_ = true; }
    void OnBannersFetched(const CloudAdsBannerCollection& collection);
    void OnGotBannersSuccessfully(const CloudAdsBannerCollection& collection);

private:
    void Begin();
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace game
