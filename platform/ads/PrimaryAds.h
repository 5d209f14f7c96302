#pragma once
// Stand-in for the primary mobile advert SDK: banners, interstitials, rewarded adverts, rewarded
// interstitials and app-open adverts, each loaded with a delay and a fill rate (AdSettings) and
// shown on the simulated advert screen (AdScreen).
//
// Like the real SDK it raises every callback and event on its own thread. Game code must not touch
// game state there: it moves the work to the main thread with PrimaryAds::ExecuteInUpdate.
//
// Interstitials and rewarded adverts are objects made first and loaded after (LoadAd); rewarded
// interstitials and app-open adverts come from a static Load that answers the loaded object. Each
// advert object shows once.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Screen.h"

namespace platform {

struct AdRequest {};  // the game asks without targeting

struct AdError {
    int code = 0;
    std::string message;
    const std::string& GetMessage() const { return message; }
};

struct Reward {
    std::string type = "reward";
    double amount = 1;
};

struct AdValue {
    std::string currencyCode = "USD";
    long long valueMicros = 0;
};

struct InitializationStatus {
    bool ready = true;
};

// Error codes the stand-in reports.
struct AdErrorCode {
    static constexpr int kInternal = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNoFill = 3;
    static constexpr int kNotReady = 4;
    static constexpr int kAlreadyUsed = 5;
};

// A banner's size in density-independent units; pixels are units x the screen density.
struct AdSize {
    int width = 320;
    int height = 50;
    // The adaptive banner that fills `width` units in the current orientation.
    static AdSize CurrentOrientationAnchoredAdaptive(int width);
};

enum class AdPosition { Top, Bottom };

class PrimaryAds {
public:
    static constexpr const char* kNetworkLabel = "primary";

    // Starts the SDK; onInitialized is raised on the SDK's thread after its start-up delay.
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    static bool IsInitialized();
    static void SetApplicationVolume(float volume);
    static float ApplicationVolume();
    // Screen pixels per density-independent unit.
    static float ScreenDensity();
    // Safe from any thread: runs fn on the main thread in the next frame, in arrival order.
    static void ExecuteInUpdate(std::function<void()> fn);
};

namespace detail {
struct FullScreenAdState;
}

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();

    // Raised on the SDK's thread.
    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void(const AdError&)> OnAdFailedToShow;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();
    const std::string& adUnitId() const;

private:
    std::unique_ptr<detail::FullScreenAdState> state_;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();

    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const Reward&)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
    std::function<void(const AdError&)> OnAdFailedToShow;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();
    const std::string& adUnitId() const;

private:
    std::unique_ptr<detail::FullScreenAdState> state_;
};

class RewardedInterstitialAd : public std::enable_shared_from_this<RewardedInterstitialAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const AdError* error)>;
    // Answers the loaded advert, or none and the error, on the SDK's thread.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    explicit RewardedInterstitialAd(std::string adUnitId);
    ~RewardedInterstitialAd();

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;

    bool CanShowAd() const;
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    void Destroy();

private:
    std::unique_ptr<detail::FullScreenAdState> state_;
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
    static void Load(const std::string& adUnitId, engine::ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback);

    explicit AppOpenAd(std::string adUnitId);
    ~AppOpenAd();

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;

    bool CanShowAd() const;
    void Show();
    void Destroy();

private:
    std::unique_ptr<detail::FullScreenAdState> state_;
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;

    // A loaded banner shows itself unless Hide was called.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const;
    bool IsVisible() const;
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
