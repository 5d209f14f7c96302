#pragma once
// The primary network's app-open advert: loaded and shown once on the title screen at start-up,
// and again whenever the game comes back to the foreground. A game-wide manager made on first use.
//
// It shares nothing with AdsManager but AdsManager's three advert clocks: a return to the
// foreground shows an advert only when every full-screen advert (interstitial, rewarded or
// app-open) is at least GameConfig::appOpenAdMinGap seconds of real time ago, while the start-up
// show ignores the gap. At most GameConfig::maxAppOpenAdsPerSession adverts show per launch, and a
// loaded advert older than adExpiryHours is not shown.
//
// The network's callbacks, and the foreground notices, arrive on its own thread and are handled
// on the main thread (the caller's onLoaded included).

#include <chrono>
#include <functional>
#include <memory>

#include "core/Singleton.h"

namespace platform {
class AppOpenAd;
enum class AppState;
}  // namespace platform

namespace game {

class AppOpenAdsManager : public Singleton<AppOpenAdsManager> {
public:
    using Clock = std::chrono::system_clock;

    std::shared_ptr<platform::AppOpenAd> appOpenAd;  // the loaded advert, none before and after a show
    bool isShowingAd = false;
    Clock::time_point loadTime;  // when appOpenAd finished loading (UTC)
    int adExpiryHours = 4;
    // Real time since start-up at which the last app-open advert closed.
    float lastTimeShowAppOpenAd = -1000000.0f;
    int shownCountThisSession = 0;

    // Subscribes to the foreground notices.
    void OnCreated() override;
    void OnDestroy() override;

    // Requests one advert; onLoaded (may be empty) runs once on the main thread when it has
    // loaded, never after a failed load.
    void AppOpen_LoadAds(std::function<void()> onLoaded);
    bool AppOpen_IsAdAvailable(bool checkGap) const;
    void AppOpen_ShowAdIfAvailable(bool checkGap);
    // True without checkGap; otherwise whether every full-screen advert is at least the minimum
    // gap ago.
    bool IsAdGapElapsed(bool checkGap) const;

    // The notifier's report, on the main thread.
    void OnAppStateChanged(platform::AppState state);

private:
    void OnLoaded(std::shared_ptr<platform::AppOpenAd> ad, const std::function<void()>& onLoaded);
    void HookEvents(platform::AppOpenAd& ad);
    void OnDismissed();
    void OnFailedToPresent(const std::string& message);
    void OnPresented();

    int appStateListener_ = 0;
};

}  // namespace game
