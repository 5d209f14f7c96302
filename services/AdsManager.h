#pragma once
// The one place through which the game shows adverts, over two networks: the primary one
// (banner, interstitial, rewarded and rewarded-interstitial adverts) and a fallback one (one
// interstitial and one rewarded placement). Gated interstitials between screens, rewarded adverts
// with a fixed fallback order, rewarded interstitials and the bottom banner; and the clocks the
// gates and the app-open advert read.
//
// A component of the first scene, kept across scene changes; later copies remove themselves. Every
// callback of the networks is handled on the main thread: the primary network's arrive on its own
// thread and are moved over through its main-thread queue.
//
// Each show carries its own callbacks: an outcome that arrives late for an earlier show reaches
// that show's callbacks (already used up, so nothing happens), never those of a later request.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace platform {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
struct FallbackShowListener;
}  // namespace platform

namespace game {

class AdsData;

class AdsManager : public engine::ComponentOf<AdsManager> {
public:
    using Callback = std::function<void()>;
    using ResultCallback = std::function<void(bool shown)>;

    // No interstitial within this many seconds after a rewarded advert.
    static constexpr float kRewardedGap = 5.0f;

    static inline engine::Ref<AdsManager> ins;

    std::shared_ptr<platform::BannerView> bannerView;
    bool isShowBanner = false;
    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    std::shared_ptr<platform::RewardedInterstitialAd> rewardedInterstitialAd;
    // The reward of the latest rewarded show has been earned.
    bool isRewardEarned = false;
    // Real time since start-up of the last full-screen advert; the two stamps always take the same
    // value and differ only at start-up, so the game-flow gate opens at once and the menu gate only
    // after its interval.
    float lastTimeShowAdsFullVideo = -1000000.0f;
    float lastTimeShowAdsFullVideo2 = 0.0f;
    float lastTimeShowAdsReward = 0.0f;
    std::shared_ptr<AdsData> adsData;
    bool isFallbackInterstitialLoaded = false;
    bool isFallbackRewardedLoaded = false;

    float LastTimeShowAdsFullVideo() const { return lastTimeShowAdsFullVideo; }
    float LastTimeShowAdsFullVideo2() const { return lastTimeShowAdsFullVideo2; }

    void Awake() override;
    void Start() override;

    // Shows a gated interstitial under the loading overlay. onResult(false) at once when none can
    // be shown, and then onClose never runs; otherwise onResult(true) at once and onClose once,
    // later, when the advert closes or fails to show. isMain: the match and result flow.
    void ShowAdsAndLoading(bool isMain, ResultCallback onResult, Callback onClose);
    // A rewarded advert: the primary network's, else the fallback's, else an interstitial of either
    // network whose close counts as the reward. Exactly one of the three callbacks runs, once:
    // onFail at once when nothing can be shown.
    void ShowRewardedAd(Callback onSuccess, Callback onFail, Callback onSkip, bool hideLoading);
    void ShowRewardedInterstitialAd(Callback onSuccess, Callback onFail, Callback onSkip);
    // True when a rewarded interstitial is held; otherwise requests one and answers false.
    bool IsRewardedInterstitialAdReady();
    void showBannerView(bool inGameCheck);
    void hideBannerView(bool force);

    // The three tests of the interstitial gate.
    bool CanShowInterstitial(bool isMain) const;
    void ShowInterstitial(bool isMain, ResultCallback onResult, Callback onClose);

    void RequestPrimaryAds();
    void RequestInterstitial();
    void RequestRewardedVideo();
    void RequestRewardedInterstitial();
    void RequestBanner();

private:
    struct RewardShow;
    struct FullScreenShow;
    using RewardShowPtr = std::shared_ptr<RewardShow>;
    using FullScreenShowPtr = std::shared_ptr<FullScreenShow>;

    void Init();
    void OnPrimaryInitialized();
    void OnFallbackInitialized();
    void LoadFallback(const std::string& placement);
    void SetFallbackLoaded(const std::string& placement, bool loaded);
    void OnFallbackShowStart(const std::string& placement);

    // Starts a full-screen interstitial of the first network that holds one; false when none does.
    bool TryShowInterstitialAd(const FullScreenShowPtr& show);
    void OnInterstitialClosed(const FullScreenShowPtr& show, bool failed);
    bool TryShowRewardedAd(const RewardShowPtr& show);
    platform::FallbackShowListener RewardedListener(const RewardShowPtr& show);
    void BeginRewardLoading();

    void Reward(const RewardShowPtr& show);
    void RewardSuccess(const RewardShowPtr& show);
    void RewardSkip(const RewardShowPtr& show);
    void RewardError(const RewardShowPtr& show);
    void OnBannerLoaded();

    static float Now();
    static void EndAlphaLoading();
    // Runs fn on the main thread (through the primary network's queue) if the manager still lives
    // then; safe to call from the network's thread.
    static void OnMain(const engine::Ref<AdsManager>& self, std::function<void(AdsManager&)> fn);

    bool duplicate_ = false;
    RewardShowPtr currentRewardShow_;
};

}  // namespace game
