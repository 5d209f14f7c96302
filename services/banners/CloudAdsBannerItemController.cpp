/*
 * Shows one banner of a list at a time and lets the player turn through the list or open the
 * banner's page. The list form of Show stores the banners and passes the first to the virtual
 * single-banner Show; Turn goes through the same method, so a subclass can refuse a banner in one
 * place. Present does the actual drawing. The first banner of a list is not reported as viewed
 * here, only those reached by turning.
 */
#include "services/banners/CloudAdsBannerItemController.h"

#include "core/AnalyticsEventLoggers.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "services/cloud/ApplicationClient.h"

namespace game {

namespace {
// The banner count that ShowPreviousBanner jumps ahead by from index 0, so the index stays above
// zero for a long way back.
constexpr int kRewind = 1000;

void ReportViewed(const CloudAdsBanner& banner) {
    ApplicationClient::Instance()->AdsBanner().ReportView(OnAdsBannerViewedRequest(banner.Id()));
}
}  // namespace

// Makes the three methods callable by name, on top of those of the base class. Start wires only
// the two turning buttons, so OnClick has to be reached through this table or by a direct call.
const engine::OperationTable* CloudAdsBannerItemController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("ShowNextBanner", &CloudAdsBannerItemController::ShowNextBanner),
                                               engine::Op("ShowPreviousBanner", &CloudAdsBannerItemController::ShowPreviousBanner),
                                               engine::Op("OnClick", &CloudAdsBannerItemController::OnClick)});
    return &table;
}

void CloudAdsBannerItemController::Start() {
    // The listeners hold a Ref and check it at each press, so a press after the widget is gone
    // does nothing.
    engine::Ref<CloudAdsBannerItemController> self(this);
    if (engine::Button* next = btnNext.get())
        next->onClick.AddListener([self] {
            if (auto* w = self.get()) w->ShowNextBanner();
        });
    if (engine::Button* prev = btnPrev.get())
        prev->onClick.AddListener([self] {
            if (auto* w = self.get()) w->ShowPreviousBanner();
        });
}

void CloudAdsBannerItemController::Show(const BannerList& list) {
    banners_ = list;
    // An empty list clears the current banner, which turns OnClick into a no-op, but it does not
    // hide the widget.
    current_ = banners_.empty() ? nullptr : banners_.front();
    Show(current_);
}

void CloudAdsBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
    if (banner) Present(*banner);
}

void CloudAdsBannerItemController::Present(const CloudAdsBanner& banner) {
    if (engine::Text* text = content.get()) text->text = banner.Content();
    gameObject()->SetActive(true);
    if (ImageLoader* icon = iconLoader.get()) icon->LoadFromUrlWithoutCache(banner.IconUrl());
    ImageLoader* background = backgroundLoader.get();
    if (!background) return;
    // Hiding the background when there is no URL keeps the previous banner's picture from staying
    // behind the new one.
    background->gameObject()->SetActive(!banner.BackgroundUrl().empty());
    if (!banner.BackgroundUrl().empty()) background->LoadFromUrlWithoutCache(banner.BackgroundUrl());
}

void CloudAdsBannerItemController::Turn(int step) {
    if (banners_.empty()) return;
    // The jump is a multiple of the count, so it does not change which banner the index means.
    // With 3 banners, going back from 0 gives 3000, then 2999, and 2999 % 3 = 2 is the last one.
    if (step < 0 && index_ == 0) index_ = static_cast<int>(banners_.size()) * kRewind;
    index_ += step;
    const int count = static_cast<int>(banners_.size());
    // A remainder in C++ takes the sign of the dividend; adding the count brings it back into
    // range, as -1 with 3 banners gives 2.
    current_ = banners_[static_cast<size_t>(((index_ % count) + count) % count)];
    Show(current_);
    ReportViewed(*current_);
}

void CloudAdsBannerItemController::ShowNextBanner() { Turn(1); }
void CloudAdsBannerItemController::ShowPreviousBanner() { Turn(-1); }

void CloudAdsBannerItemController::OnClick() {
    if (!current_) return;
    engine::Debug::Log("On banner clicked: " + current_->AdsId() + ", " + current_->Id());
    // Virtual: most kinds are marked clicked and reported, a force-update notice is only reported.
    // It runs before the page is opened.
    current_->OnClick();
    engine::Application::OpenURL(current_->GameUrl());
    AnalyticsEventLoggers::instance.BannerAdsEventLogger().MarkBannerClicked(current_->AdsId());
}

void ForceUpdateCloudBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
    // The cast also yields null for a null banner or one of another kind, so neither is presented.
    auto* notice = dynamic_cast<ForceUpdateCloudBanner*>(banner.get());
    if (notice && notice->AppliesToThisApp()) Present(*notice);
}

}  // namespace game
