/*
 * Decides once per component where the banner list comes from, then shows and reports it. Update
 * waits for the remote configuration and calls Begin, which takes the cached list or asks the
 * backend for a new one. Both ways meet in OnGotBannersSuccessfully; a fetched list is also saved,
 * even if the screen has gone by then.
 */
#include "services/banners/CloudAdsBannerController.h"

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/Log.h"
#include "services/RemoteConfig.h"
#include "services/banners/AdsBannerStore.h"
#include "services/cloud/ApplicationClient.h"

namespace game {

namespace {

template <class T>
CloudAdsBannerItemController::BannerList AsBase(const std::vector<std::shared_ptr<T>>& list) {
    // Copies the pointers as base pointers, so the banners are shared with the typed list and
    // their order is kept.
    return {list.begin(), list.end()};
}

// A widget that is not set or a kind without banners is skipped, which leaves the widget as it
// was.
void ShowOn(CloudAdsBannerItemController* widget, const CloudAdsBannerItemController::BannerList& list) {
    if (widget && !list.empty()) widget->Show(list);
}

}  // namespace

void CloudAdsBannerController::Update() {
    if (started_) return;
    const RemoteConfig* remote = RemoteConfig::ins.get();
    if (!remote || !remote->isLoad) return;
    // Set before Begin, so switches found off there are not looked at again by this component.
    started_ = true;
    Begin();
}

void CloudAdsBannerController::Begin() {
    if (GameConfig::bannerSystem >= 1 || GameConfig::showCrossPromoBanners <= 0 || GameConfig::isApiEnabled <= 0) return;
    CloudAdsBannerCollection cached = AdsBannerStore::Instance().LoadCachedBanners();
    if (!cached.Expired()) {
        engine::Debug::Log("LOAD BANNER FROM CACHE: " + cached.ToJson().ToString());
        OnGotBannersSuccessfully(cached);
        return;
    }
    // The answer may arrive after this component is gone, so the callback holds a Ref and checks
    // it rather than capturing `this`.
    engine::Ref<CloudAdsBannerController> self(this);
    ApplicationClient::Instance()->AdsBanner().GetBanners(
        [self](CloudAdsBannerCollection fetched) {
            if (CloudAdsBannerController* c = self.get()) c->OnBannersFetched(fetched);
            else AdsBannerStore::Instance().SaveCachedBanners(fetched);
        },
        [] { engine::Debug::LogWarning("Could not get banner"); });
}

// The save does not depend on the display: a destroyed controller returns early from the first
// call, yet the list is still cached.
void CloudAdsBannerController::OnBannersFetched(const CloudAdsBannerCollection& collection) {
    OnGotBannersSuccessfully(collection);
    AdsBannerStore::Instance().SaveCachedBanners(collection);
}

void CloudAdsBannerController::OnGotBannersSuccessfully(const CloudAdsBannerCollection& collection) {
    if (destroyed_) return;
    engine::Debug::Log(collection.ToJson().ToString());
    const auto full = AsBase(collection.GetBanner<FullscreenCloudBanner>());
    const auto home = AsBase(collection.GetBanner<HomeCloudBanner>());
    const auto support = AsBase(collection.GetBanner<SupportCloudBanner>());
    const auto update = collection.GetBanner<ForceUpdateCloudBanner>();
    ShowOn(fullScreenAdsBanner.get(), full);
    ShowOn(homeAdsBanner.get(), home);
    ShowOn(supportAdsBanner.get(), support);
    // The list is handed over unchecked, as the widget itself tests whether the notice applies.
    ShowOn(forceUpdateBanner.get(), AsBase(update));

    std::string ids;
    auto add = [&ids](const std::string& id) {
        if (id.empty()) return;
        if (!ids.empty()) ids += ",";
        ids += id;
    };
    // The front banner is the one each widget shows first. Kinds without banners or ids leave no
    // gap: ids "a" and "c" give "a,c".
    for (const auto* list : {&full, &home, &support})
        if (!list->empty()) add(list->front()->Id());
    // Tested here as well, so that a notice the widget keeps hidden is not reported as viewed.
    if (!update.empty() && update.front()->AppliesToThisApp()) add(update.front()->Id());
    if (!ids.empty()) ApplicationClient::Instance()->AdsBanner().ReportView(OnAdsBannerViewedRequest(ids));
}

}  // namespace game
