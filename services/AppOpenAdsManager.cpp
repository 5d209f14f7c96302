/*
 * Holds one loaded app-open advert and shows it when the expiry, the gap and the launch limit
 * allow. A load ends in OnLoaded, which stores the advert and its time; a show runs through
 * HookEvents and comes back as OnPresented, then OnDismissed, or as OnFailedToPresent. Both
 * endings drop the used advert and request the next. Network callbacks and foreground notices pass
 * through OnMain, so the manager's fields are touched on the main thread alone and need no lock.
 */
#include "services/AppOpenAdsManager.h"

#include <algorithm>
#include <ctime>

#include "core/GameConfig.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/ads/PrimaryAds.h"
#include "services/AdsData.h"
#include "services/AdsManager.h"

namespace game {
namespace {

using platform::PrimaryAds;

float Now() { return engine::Time::realtimeSinceStartup; }

// localtime_r fills a struct of its own instead of the C library's shared one. The text takes 19
// characters and a terminator, well within the 32 bytes.
std::string LocalTimeText() {
    std::time_t now = AppOpenAdsManager::Clock::to_time_t(AppOpenAdsManager::Clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Runs fn on the main thread, in the next frame, if the manager still lives then.
void OnMain(const engine::Ref<AppOpenAdsManager>& self, std::function<void(AppOpenAdsManager&)> fn) {
    PrimaryAds::ExecuteInUpdate([self, fn = std::move(fn)] {
        if (AppOpenAdsManager* manager = self.get()) fn(*manager);
    });
}

}  // namespace

// The listener holds a Ref, not a bare this, because a notice may still be queued when the manager
// goes.
void AppOpenAdsManager::OnCreated() {
    engine::Ref<AppOpenAdsManager> self(this);
    appStateListener_ = platform::AppStateEventNotifier::Subscribe([self](platform::AppState state) {
        OnMain(self, [state](AppOpenAdsManager& m) { m.OnAppStateChanged(state); });
    });
}

void AppOpenAdsManager::OnDestroy() {
    // 0 stands for "not subscribed", so the listener is removed at most once.
    if (appStateListener_ != 0) platform::AppStateEventNotifier::Unsubscribe(appStateListener_);
    appStateListener_ = 0;
    Singleton::OnDestroy();
}

void AppOpenAdsManager::OnAppStateChanged(platform::AppState state) {
    engine::Debug::Log(std::string("App State is ") + platform::ToString(state));
    if (state == platform::AppState::Foreground) AppOpen_ShowAdIfAvailable(true);
}

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> onLoaded) {
    engine::Ref<AppOpenAdsManager> self(this);
    platform::AppOpenAd::Load(
        AdsData::Get()->primary_app_open_ad_id, engine::ScreenOrientation::Portrait, platform::AdRequest{},
        [self, onLoaded = std::move(onLoaded)](std::shared_ptr<platform::AppOpenAd> ad, const platform::AdError* error) {
            // The text is copied here because the error is just a pointer lent to this callback,
            // while the queued function runs later.
            std::string message = error ? error->GetMessage() : std::string();
            OnMain(self, [ad, failed = error != nullptr, message, onLoaded](AppOpenAdsManager& m) {
                if (failed) {
                    engine::Debug::Log("Failed to load the ad. (reason: " + message + ")");
                    return;
                }
                m.OnLoaded(ad, onLoaded);
            });
        });
}

void AppOpenAdsManager::OnLoaded(std::shared_ptr<platform::AppOpenAd> ad, const std::function<void()>& onLoaded) {
    // The advert and its load time are stored before onLoaded runs, since onLoaded may ask to show
    // the advert at once and the expiry test reads loadTime.
    appOpenAd = std::move(ad);
    loadTime = Clock::now();
    engine::Debug::Log("Load app open ad at " + LocalTimeText());
    if (onLoaded) onLoaded();
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool checkGap) const {
    if (!appOpenAd) return false;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(Clock::now() - loadTime).count();
    // With the default of 4, an advert loaded 3.9 hours ago still passes and one loaded exactly 4
    // hours ago does not.
    if (hours >= adExpiryHours) return false;
    return IsAdGapElapsed(checkGap);
}

bool AppOpenAdsManager::IsAdGapElapsed(bool checkGap) const {
    if (!checkGap) return true;
    const float now = Now();
    // The smallest elapsed time belongs to the latest advert, so one comparison covers all clocks:
    // 300, 40, 40 and 500 seconds give 40. Two of AdsManager's clocks start at 0, so while they
    // are untouched the time since start-up counts as a gap too.
    float shortest = now - lastTimeShowAppOpenAd;
    if (const AdsManager* ads = AdsManager::ins.get()) {
        shortest = std::min({shortest, now - ads->LastTimeShowAdsFullVideo(), now - ads->LastTimeShowAdsFullVideo2(),
                             now - ads->lastTimeShowAdsReward});
    }
    return shortest >= static_cast<float>(GameConfig::appOpenAdMinGap);
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool checkGap) {
    if (!AppOpen_IsAdAvailable(checkGap) || isShowingAd ||
        shownCountThisSession >= GameConfig::maxAppOpenAdsPerSession)
        return;
    // The handlers must be in place before Show, or an early event would be missed. The count
    // rises with the call itself, while isShowingAd waits for the opened event to reach the main
    // thread.
    HookEvents(*appOpenAd);
    appOpenAd->Show();
    ++shownCountThisSession;
}

void AppOpenAdsManager::HookEvents(platform::AppOpenAd& ad) {
    engine::Ref<AppOpenAdsManager> self(this);
    ad.OnAdFullScreenContentClosed = [self] { OnMain(self, [](AppOpenAdsManager& m) { m.OnDismissed(); }); };
    ad.OnAdFullScreenContentFailed = [self](const platform::AdError& error) {
        OnMain(self, [message = error.GetMessage()](AppOpenAdsManager& m) { m.OnFailedToPresent(message); });
    };
    ad.OnAdFullScreenContentOpened = [self] { OnMain(self, [](AppOpenAdsManager& m) { m.OnPresented(); }); };
    // This handler and the paid one just log, so they capture no manager and skip the check that
    // it still lives.
    ad.OnAdImpressionRecorded = [] {
        PrimaryAds::ExecuteInUpdate([] { engine::Debug::Log("Recorded ad impression"); });
    };
    ad.OnAdPaid = [](const platform::AdValue& value) {
        PrimaryAds::ExecuteInUpdate([value] {
            engine::Debug::Log("Received paid event. (currency: " + value.currencyCode +
                               ", value: " + std::to_string(value.valueMicros) + ")");
        });
    };
}

void AppOpenAdsManager::OnDismissed() {
    engine::Debug::Log("Closed app open ad");
    isShowingAd = false;
    appOpenAd = nullptr;
    // The gap counts from the closing of the advert, not its opening, so a long advert does not
    // use up its own gap.
    lastTimeShowAppOpenAd = Now();
    AppOpen_LoadAds(nullptr);
}

void AppOpenAdsManager::OnFailedToPresent(const std::string& message) {
    engine::Debug::Log("Failed to present the ad (reason: " + message + ")");
    // lastTimeShowAppOpenAd stays as it was: the player saw no advert, so no new gap begins.
    appOpenAd = nullptr;
    AppOpen_LoadAds(nullptr);
}

void AppOpenAdsManager::OnPresented() {
    engine::Debug::Log("Displayed app open ad");
    isShowingAd = true;
}

}  // namespace game
