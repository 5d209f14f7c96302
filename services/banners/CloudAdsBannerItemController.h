#pragma once
// The widgets of the cloud banners: each shows the banners of its kind one at a time (icon,
// optional background, text), cycles through them with its next and previous buttons, reporting
// each banner it turns to as viewed, and opens a banner's page when tapped.
//
// Rules:
// - The cycle index is kept across lists; the buttons do nothing before a list was shown.
// - The force-update notice shows only a force-update banner meant for this application at
//   another version; otherwise it stays hidden.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ImageLoader.h"
#include "services/banners/CloudAdsBanner.h"

namespace game {

class CloudAdsBannerItemController : public engine::ComponentOf<CloudAdsBannerItemController> {
public:
    ENGINE_OPERATIONS;
    using BannerList = std::vector<std::shared_ptr<CloudAdsBanner>>;

    engine::Ref<ImageLoader> iconLoader;
    engine::Ref<ImageLoader> backgroundLoader;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrev;

    void Start() override;
    void Show(const BannerList& list);
    virtual void Show(const std::shared_ptr<CloudAdsBanner>& banner);
    void ShowNextBanner();
    void ShowPreviousBanner();
    void OnClick();

    const std::shared_ptr<CloudAdsBanner>& current() const { return current_; }
    int index() const { return index_; }

protected:
    void Present(const CloudAdsBanner& banner);

private:
    void Turn(int step);
    BannerList banners_;
    std::shared_ptr<CloudAdsBanner> current_;
    int index_ = 0;  // grows and shrinks without bound; the banner is index mod count
};

class FullscreenAdsBannerItemController final
    : public engine::ComponentOf<FullscreenAdsBannerItemController, CloudAdsBannerItemController> {};
class HomeAdsBannerItemController final
    : public engine::ComponentOf<HomeAdsBannerItemController, CloudAdsBannerItemController> {};
class SupportAdsBannerItemController final
    : public engine::ComponentOf<SupportAdsBannerItemController, CloudAdsBannerItemController> {};

class ForceUpdateCloudBannerItemController final
    : public engine::ComponentOf<ForceUpdateCloudBannerItemController, CloudAdsBannerItemController> {
public:
    using CloudAdsBannerItemController::Show;
    void Show(const std::shared_ptr<CloudAdsBanner>& banner) override;
};

}  // namespace game
