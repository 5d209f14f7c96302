/*
 * Requests, shows and times the adverts of two networks, trying the primary one first and the
 * fallback one when the primary has nothing loaded. Each show gets a small shared record of the
 * caller's callbacks; the network handlers capture that record, and its finished flag lets just
 * one outcome through. Primary handlers pass through OnMain before they touch the manager. The
 * time stamps set around the shows feed CanShowInterstitial, which keeps interstitials apart from
 * each other and from rewarded adverts. Start must have set adsData before any request, since the
 * requests read it unchecked.
 */
#include "services/AdsManager.h"

#include <cmath>

#include "core/GameConfig.h"
#include "core/GameStatics.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "menus/AlphaLoading.h"
#include "platform/Analytics.h"
#include "platform/ads/FallbackAds.h"
#include "platform/ads/PrimaryAds.h"
#include "services/AdsData.h"
#include "services/BannerArea.h"

namespace game {

using platform::AdAction;
using platform::AdType;
using platform::Analytics;
using platform::FallbackAds;
using platform::PrimaryAds;

namespace {
// The ratio is static and would outlive a reset of the game, so it is registered to go back to 0,
// the value it also has while the banner is hidden.
const bool kResetRegistered = (RegisterStaticReset([] { BannerArea::heightDevideWidth = 0.0f; }), true);
}  // namespace

// The callbacks of one rewarded show; exactly one of them runs, once.
struct AdsManager::RewardShow {
    Callback success, fail, skip;
    // Set as soon as the reward is reported, ahead of the success callback. The close handlers
    // read it to tell a skipped advert from a rewarded one.
    bool earned = false;
    bool finished = false;
    // Runs the outcome's callback unless the show already had its outcome; answers whether it ran.
    bool Finish(Callback RewardShow::*outcome) {
        if (finished) return false;
        // Marked before the callback runs, so a callback that leads back here finds the show
        // finished. The chosen callback is copied to a local first because the members are
        // cleared, which releases whatever the three closures hold.
        finished = true;
        Callback cb = this->*outcome;
        success = fail = skip = nullptr;
        if (cb) cb();
        return true;
    }
};

// What one interstitial show continues with: its close, or its failure to show.
struct AdsManager::FullScreenShow {
    Callback onClosed, onFailed;
    bool finished = false;
    void Finish(bool failed) {
        if (finished) return;
        // Same order as in RewardShow::Finish: mark, copy, clear, then call. A close reported
        // after a failure, or reported twice, therefore does nothing.
        finished = true;
        Callback cb = failed ? onFailed : onClosed;
        onClosed = onFailed = nullptr;
        if (cb) cb();
    }
};

float AdsManager::Now() { return engine::Time::realtimeSinceStartup; }

void AdsManager::EndAlphaLoading() {
    // Only an overlay that is there: building one just to end it would flash its text.
    if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(0.5f);
}

void AdsManager::OnMain(const engine::Ref<AdsManager>& self, std::function<void(AdsManager&)> fn) {
    // The Ref is checked when the queued function runs, not when it is queued. A manager destroyed
    // in between drops the work instead of being used after its end.
    PrimaryAds::ExecuteInUpdate([self, fn = std::move(fn)] {
        if (AdsManager* manager = self.get()) fn(*manager);
    });
}

// --- start-up ---

void AdsManager::Awake() {
    if (ins && ins.get() != this) {
        // Destroying the object does not by itself keep Start from running on this component, so
        // the flag makes Start return before it initialises the networks a second time.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    ins = this;
}

void AdsManager::Start() {
    if (duplicate_) return;
    // Has to precede Init, which already reads the fallback game id from it. Get returns an object
    // even without the resource, so the pointer is not null from here on.
    adsData = AdsData::Get();
    Init();
}

void AdsManager::Init() {
    engine::Ref<AdsManager> self(this);
    PrimaryAds::Initialize([self](const platform::InitializationStatus&) {
        OnMain(self, [](AdsManager& m) { m.OnPrimaryInitialized(); });
    });
    PrimaryAds::SetApplicationVolume(0.5f);
    platform::FallbackInitializationListener listener;
    // Unlike the primary network's completion, the fallback listeners call the manager directly,
    // without going through OnMain.
    listener.OnInitializationComplete = [self] {
        if (self) self->OnFallbackInitialized();
    };
    listener.OnInitializationFailed = [](platform::FallbackInitializationError, const std::string& message) {
        engine::Debug::Log("OnInitializationFailed :: message :: " + message);
    };
    FallbackAds::Initialize(adsData->FALLBACK_ADS_ID, GameConfig::isTestMode, std::move(listener));
}

void AdsManager::OnPrimaryInitialized() {
    // No banner view exists at this point of a normal start, so this call records that a banner is
    // wanted and requests one. It appears once OnBannerLoaded runs.
    showBannerView(false);
    RequestPrimaryAds();
}

void AdsManager::OnFallbackInitialized() {
    engine::Debug::Log("OnInitializationComplete");
    LoadFallback(adsData->fallback_full_video_id);
    LoadFallback(adsData->fallback_full_reward_id);
}

void AdsManager::LoadFallback(const std::string& placement) {
    engine::Ref<AdsManager> self(this);
    platform::FallbackLoadListener listener;
    listener.OnAdLoaded = [self](const std::string& id) {
        if (self) self->SetFallbackLoaded(id, true);
    };
    listener.OnAdFailedToLoad = [self](const std::string& id, platform::FallbackLoadError, const std::string&) {
        if (self) self->SetFallbackLoaded(id, false);
    };
    FallbackAds::Load(placement, std::move(listener));
}

void AdsManager::SetFallbackLoaded(const std::string& placement, bool loaded) {
    // Two separate tests, so if both placements were given the same id, one report would update
    // both flags. An id that matches neither changes nothing.
    if (placement == adsData->fallback_full_video_id) isFallbackInterstitialLoaded = loaded;
    if (placement == adsData->fallback_full_reward_id) isFallbackRewardedLoaded = loaded;
}

void AdsManager::OnFallbackShowStart(const std::string& placement) {
    // The advert counts as used once its show begins. Clearing the flag first keeps another show
    // from being started on it while the next load is under way.
    SetFallbackLoaded(placement, false);
    LoadFallback(placement);
}

// --- requests ---

void AdsManager::RequestPrimaryAds() {
    RequestInterstitial();
    RequestRewardedVideo();
    RequestRewardedInterstitial();
}

void AdsManager::RequestInterstitial() {
    auto ad = std::make_shared<platform::InterstitialAd>(adsData->primary_full_video_id);
    engine::Ref<AdsManager> self(this);
    // The handler is stored in the advert itself, so capturing a shared pointer there would make
    // the advert own itself and never be freed.
    std::weak_ptr<platform::InterstitialAd> weak = ad;
    ad->OnAdFailedToLoad = [self, weak](const platform::AdError& error) {
        OnMain(self, [weak, message = error.GetMessage()](AdsManager& m) {
            engine::Debug::Log("Fail to load Interstitial ads " + message);
            auto failed = weak.lock();
            if (failed) failed->Destroy();
            // The slot is cleared only if it still holds the advert that failed; a newer request
            // may have replaced it by the time this runs. An empty slot makes ShowInterstitial
            // request again.
            if (failed && m.interstitialAd == failed) m.interstitialAd = nullptr;
            Analytics::NewDesignEvent("Ads:OnAdFailedToLoad:Interstitial");
        });
    };
    interstitialAd = ad;
    ad->LoadAd(platform::AdRequest{});
}

void AdsManager::RequestRewardedVideo() {
    auto ad = std::make_shared<platform::RewardedAd>(adsData->primary_reward_video_id);
    engine::Ref<AdsManager> self(this);
    std::weak_ptr<platform::RewardedAd> weak = ad;
    ad->OnAdFailedToLoad = [self, weak](const platform::AdError& error) {
        OnMain(self, [weak, message = error.GetMessage()](AdsManager& m) {
            auto failed = weak.lock();
            if (failed) failed->Destroy();
            // Emptying the slot is what makes the next ShowRewardedAd issue a new request; the
            // comparison protects an advert requested since.
            if (failed && m.rewardedAd == failed) m.rewardedAd = nullptr;
            Analytics::NewDesignEvent("Ads:OnAdFailedToLoad:rewardBasedVideo");
            engine::Debug::Log("Fail to load rewardBasedVideo ads " + message);
        });
    };
    rewardedAd = ad;
    ad->LoadAd(platform::AdRequest{});
}

void AdsManager::RequestRewardedInterstitial() {
    engine::Ref<AdsManager> self(this);
    platform::RewardedInterstitialAd::Load(
        adsData->primary_reward_full_id, platform::AdRequest{},
        [self](std::shared_ptr<platform::RewardedInterstitialAd> ad, const platform::AdError* error) {
            // The text is copied here so that the queued function does not depend on the error
            // pointer after this callback has returned.
            std::string message = error ? error->GetMessage() : std::string();
            OnMain(self, [ad, failed = error != nullptr, message](AdsManager& m) {
                if (failed) {
                    Analytics::NewDesignEvent("Ads:OnAdFailedToLoad:rewardedInterstitialAd");
                    engine::Debug::Log("Fail to load rewardedInterstitialAd ads " + message);
                    return;
                }
                // Unlike the other two kinds, this slot is filled only after a successful load. A
                // failed load leaves the advert held so far in place.
                m.rewardedInterstitialAd = ad;
            });
        });
}

void AdsManager::RequestBanner() {
    if (bannerView) return;
    // Converts pixels to density-independent units: a screen 1080 pixels wide at density 3 asks
    // for a banner 360 units wide.
    int widthUnits = static_cast<int>(std::lround(engine::Screen::width() / PrimaryAds::ScreenDensity()));
    auto banner = std::make_shared<platform::BannerView>(
        adsData->primary_banner_id, platform::AdSize::CurrentOrientationAnchoredAdaptive(widthUnits),
        platform::AdPosition::Bottom);
    engine::Ref<AdsManager> self(this);
    std::weak_ptr<platform::BannerView> weak = banner;
    banner->OnBannerAdLoaded = [self] { OnMain(self, [](AdsManager& m) { m.OnBannerLoaded(); }); };
    banner->OnBannerAdLoadFailed = [self, weak](const platform::AdError& error) {
        OnMain(self, [weak, message = error.GetMessage()](AdsManager& m) {
            auto failed = weak.lock();
            if (failed) failed->Destroy();
            if (failed && m.bannerView == failed) m.bannerView = nullptr;
            Analytics::NewDesignEvent("Ads:OnAdFailedToLoad:BannerView");
            engine::Debug::Log("Fail to load banner " + message);
        });
    };
    bannerView = banner;
    banner->LoadAd(platform::AdRequest{});
}

// --- interstitials ---

bool AdsManager::CanShowInterstitial(bool isMain) const {
    float now = Now();
    // Both stamps are set together wherever they change, so the two kinds differ only in their
    // interval. With intervals of, say, 60 s for main and 30 s for menu, an advert closed at 100 s
    // allows a menu one from 130 s and a main one from 160 s.
    bool interval = isMain ? now - lastTimeShowAdsFullVideo >= static_cast<float>(GameConfig::interstitialInterval)
                           : now - lastTimeShowAdsFullVideo2 >= static_cast<float>(GameConfig::menuInterstitialInterval);
    return interval && now - lastTimeShowAdsReward >= kRewardedGap &&
           PlayerStatsStore::GetSongsPlayed() >= GameConfig::minSongsForInterstitial;
}

// True means that a show was started, not that it succeeded; the result arrives later through the
// show record. No timing rule is applied here, so callers that need one must check
// CanShowInterstitial first.
bool AdsManager::TryShowInterstitialAd(const FullScreenShowPtr& show) {
    engine::Ref<AdsManager> self(this);
    if (interstitialAd && interstitialAd->IsLoaded()) {
        auto ad = interstitialAd;
        ad->OnAdClosed = [self, show] { OnMain(self, [show](AdsManager& m) { m.OnInterstitialClosed(show, false); }); };
        ad->OnAdFailedToShow = [self, show](const platform::AdError& error) {
            OnMain(self, [show, message = error.GetMessage()](AdsManager& m) {
                engine::Debug::Log("Fail to show Interstitial ads " + message);
                Analytics::NewDesignEvent("Ads:OnAdFailedToShow:Interstitial");
                m.OnInterstitialClosed(show, true);
            });
        };
        ad->Show();
        RequestInterstitial();  // the shown advert still reports its close
        Analytics::NewAdEvent(AdAction::Show, AdType::Interstitial, PrimaryAds::kNetworkLabel,
                              adsData->primary_full_video_id);
        return true;
    }
    if (FallbackAds::isInitialized() && isFallbackInterstitialLoaded) {
        platform::FallbackShowListener listener;
        listener.OnShowStart = [self](const std::string& id) {
            if (self) self->OnFallbackShowStart(id);
        };
        listener.OnShowComplete = [self, show](const std::string&, platform::FallbackShowCompletionState) {
            if (self) self->OnInterstitialClosed(show, false);
        };
        listener.OnShowFailure = [self, show](const std::string& id, platform::FallbackShowError, const std::string&) {
            if (!self) return;
            // The network no longer has it ready: ask again rather than trying it for ever.
            self->SetFallbackLoaded(id, false);
            self->LoadFallback(id);
            self->OnInterstitialClosed(show, true);
        };
        FallbackAds::Show(adsData->fallback_full_video_id, std::move(listener));
        Analytics::NewAdEvent(AdAction::Show, AdType::Interstitial, FallbackAds::kNetworkLabel,
                              adsData->fallback_full_video_id);
        return true;
    }
    return false;
}

void AdsManager::ShowInterstitial(bool isMain, ResultCallback onResult, Callback onClose) {
    // When the rules refuse, onResult(false) is the only callback that runs. A caller has to
    // continue from there, as onClose belongs to shows that were started.
    if (!CanShowInterstitial(isMain)) {
        if (onResult) onResult(false);
        return;
    }
    auto show = std::make_shared<FullScreenShow>();
    // A plain interstitial goes on with the caller's flow whether it closed or failed to show.
    show->onClosed = onClose;
    show->onFailed = onClose;
    if (TryShowInterstitialAd(show)) {
        if (onResult) onResult(true);
    } else {
        if (onResult) onResult(false);
        EndAlphaLoading();
        Analytics::NewDesignEvent("Ads:FailedShow:Interstitial");
    }
    // Covers a slot emptied by a failed load, so that a later attempt may find an advert ready.
    if (!interstitialAd) RequestInterstitial();
}

void AdsManager::ShowAdsAndLoading(bool isMain, ResultCallback onResult, Callback onClose) {
    engine::Ref<AdsManager> self(this);
    ShowInterstitial(
        isMain,
        [self, isMain, onResult](bool shown) {
            if (shown && self) {
                if (AlphaLoading* loading = AlphaLoading::Instance()) loading->StartLoading(0.5f);
                self->hideBannerView(true);
                // Stamped at the start and again in OnInterstitialClosed. For an advert open from
                // 100 s to 130 s, the interval in the end counts from 130 s.
                self->lastTimeShowAdsFullVideo = self->lastTimeShowAdsFullVideo2 = Now();
                if (!isMain) Analytics::NewDesignEvent("Ads:ShowAds:NotMain", 1.0f);
            }
            if (onResult) onResult(shown);
        },
        [self, onClose] {
            if (self) self->showBannerView(false);
            if (onClose) onClose();
        });
}

void AdsManager::OnInterstitialClosed(const FullScreenShowPtr& show, bool failed) {
    EndAlphaLoading();
    lastTimeShowAdsFullVideo = lastTimeShowAdsFullVideo2 = Now();
    // The overlay and the stamps above are handled on each report, but an outcome is queued only
    // for a show that is still open. Finish checks again, because two reports can both be queued
    // before either runs.
    if (!show || show->finished) return;
    OnMain(engine::Ref<AdsManager>(this), [show, failed](AdsManager&) { show->Finish(failed); });
}

// --- rewarded ---

void AdsManager::ShowRewardedAd(Callback onSuccess, Callback onFail, Callback onSkip, bool hideLoading) {
    engine::Ref<AdsManager> self(this);
    // Common ending of the three outcomes. With hideLoading false, a success leaves the overlay up
    // for the caller to end; RewardSkip and RewardError end it whatever this flag says.
    auto after = [self, hideLoading] {
        if (!self) return;
        self->showBannerView(false);
        if (hideLoading) EndAlphaLoading();
    };
    auto show = std::make_shared<RewardShow>();
    show->success = [self, onSuccess, after] {
        if (onSuccess) onSuccess();
        after();
        if (self) self->lastTimeShowAdsReward = Now();
    };
    show->fail = [onFail, after] {
        if (onFail) onFail();
        after();
    };
    show->skip = [onSkip, after] {
        if (onSkip) onSkip();
        after();
    };
    // Remembered so that a late reward from an earlier show cannot set isRewardEarned for this
    // one; Reward compares against it.
    currentRewardShow_ = show;
    isRewardEarned = false;

    if (!TryShowRewardedAd(show)) {
        show->Finish(&RewardShow::fail);
        Analytics::NewDesignEvent("Ads:FailedShow:RewardedVideo");
        engine::Debug::Log("No RewardedVideo available");
    }
    // The attempt may already have ended in failure, above or inside a listener. Raising the
    // overlay then would leave it up with no outcome to come that ends it.
    if (!show->finished) BeginRewardLoading();
    if (!rewardedAd) RequestRewardedVideo();
}

bool AdsManager::TryShowRewardedAd(const RewardShowPtr& show) {
    engine::Ref<AdsManager> self(this);
    if (rewardedAd && rewardedAd->IsLoaded()) {
        auto ad = rewardedAd;
        ad->OnUserEarnedReward = [self, show](const platform::Reward&) {
            OnMain(self, [show](AdsManager& m) { m.Reward(show); });
        };
        ad->OnAdClosed = [self, show] {
            OnMain(self, [show](AdsManager& m) {
                m.RequestRewardedVideo();
                engine::Debug::Log("Done reward video. Try load again");
                // The close is also reported after a watched advert, so it counts as a skip only
                // if the reward has not been recorded by then.
                if (!show->earned) m.RewardSkip(show);
            });
        };
        ad->OnAdFailedToShow = [self, show](const platform::AdError&) {
            OnMain(self, [show](AdsManager& m) {
                m.RequestRewardedVideo();
                engine::Debug::Log("Fail to show reward video. Try load again");
                Analytics::NewDesignEvent("Ads:OnAdFailedToShow:rewardBasedVideo");
                if (!show->earned) m.RewardSkip(show);
            });
        };
        ad->Show();
        Analytics::NewAdEvent(AdAction::Show, AdType::RewardedVideo, PrimaryAds::kNetworkLabel,
                              adsData->primary_reward_video_id);
        return true;
    }
    if (FallbackAds::isInitialized() && isFallbackRewardedLoaded) {
        FallbackAds::Show(adsData->fallback_full_reward_id, RewardedListener(show));
        Analytics::NewAdEvent(AdAction::Show, AdType::RewardedVideo, FallbackAds::kNetworkLabel,
                              adsData->fallback_full_reward_id);
        return true;
    }
    // An interstitial stands in: its close earns the reward, its failure to show does not.
    auto substitute = std::make_shared<FullScreenShow>();
    substitute->onClosed = [show] { show->Finish(&RewardShow::success); };
    substitute->onFailed = [self, show] {
        if (self) self->RewardError(show);
    };
    return TryShowInterstitialAd(substitute);
}

platform::FallbackShowListener AdsManager::RewardedListener(const RewardShowPtr& show) {
    engine::Ref<AdsManager> self(this);
    platform::FallbackShowListener listener;
    listener.OnShowStart = [self](const std::string& id) {
        if (self) self->OnFallbackShowStart(id);
    };
    listener.OnShowComplete = [self, show](const std::string&, platform::FallbackShowCompletionState state) {
        // After the manager is gone, the outcome is dropped and none of the caller's callbacks
        // run.
        if (!self) return;
        switch (state) {
            case platform::FallbackShowCompletionState::SKIPPED:
                engine::Debug::Log("The ad was skipped before reaching the end.");
                self->RewardSkip(show);
                break;
            case platform::FallbackShowCompletionState::COMPLETED:
                engine::Debug::Log("The ad was successfully shown.");
                self->Reward(show);
                break;
            case platform::FallbackShowCompletionState::UNKNOWN: self->RewardError(show); break;
        }
    };
    listener.OnShowFailure = [self, show](const std::string& id, platform::FallbackShowError, const std::string&) {
        if (!self) return;
        self->RewardError(show);
        // The failed placement is marked as not loaded and requested again, so the next rewarded
        // show does not pick it on a stale flag.
        self->SetFallbackLoaded(id, false);
        self->LoadFallback(id);
    };
    return listener;
}

void AdsManager::BeginRewardLoading() {
    if (AlphaLoading* loading = AlphaLoading::Instance()) loading->StartLoading(0.5f);
    hideBannerView(true);
    // Stamped when the show begins, so interstitials are held off while it runs. A success or a
    // skip stamps it again, and the gap then counts from the end.
    lastTimeShowAdsReward = Now();
}

void AdsManager::Reward(const RewardShowPtr& show) {
    // Set at once, while the success callback waits for another turn of the queue. If the close is
    // handled in between, it sees the reward and does not report a skip; RewardSuccess then
    // finishes the show.
    show->earned = true;
    if (show == currentRewardShow_) isRewardEarned = true;
    if (show->finished) return;
    OnMain(engine::Ref<AdsManager>(this), [show](AdsManager& m) { m.RewardSuccess(show); });
}

void AdsManager::RewardSuccess(const RewardShowPtr& show) {
    // A rewarded advert restarts both interstitial intervals as well, so none follows directly
    // after it. A show that already had its outcome leaves the stamps alone.
    if (show->Finish(&RewardShow::success)) lastTimeShowAdsFullVideo = lastTimeShowAdsFullVideo2 = Now();
}

void AdsManager::RewardSkip(const RewardShowPtr& show) {
    // A show that has already finished stops here, so a late close neither ends an overlay that
    // may belong to a newer show nor moves the stamp.
    if (!show->Finish(&RewardShow::skip)) return;
    EndAlphaLoading();
    lastTimeShowAdsReward = Now();
}

void AdsManager::RewardError(const RewardShowPtr& show) {
    if (show->Finish(&RewardShow::fail)) EndAlphaLoading();
}

// --- rewarded interstitial ---

bool AdsManager::IsRewardedInterstitialAdReady() {
    if (rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd()) return true;
    // Asking has a side effect: each call that finds nothing ready starts another load. Its result
    // reaches the slot through OnMain, so it is normally a later call that answers true.
    RequestRewardedInterstitial();
    return rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd();
}

void AdsManager::ShowRewardedInterstitialAd(Callback onSuccess, Callback onFail, Callback onSkip) {
    auto show = std::make_shared<RewardShow>();
    show->success = std::move(onSuccess);
    show->fail = std::move(onFail);
    show->skip = std::move(onSkip);
    currentRewardShow_ = show;
    isRewardEarned = false;
    // Nothing ready ends the show as failed right away, before the overlay is raised, and requests
    // an advert for the next attempt.
    if (!rewardedInterstitialAd || !rewardedInterstitialAd->CanShowAd()) {
        show->Finish(&RewardShow::fail);
        RequestRewardedInterstitial();
        Analytics::NewDesignEvent("Ads:FailedShow:rewardedInterstitialAd");
        engine::Debug::Log("No reward full video available");
        return;
    }
    if (AlphaLoading* loading = AlphaLoading::Instance()) loading->StartLoading(0.5f);
    engine::Ref<AdsManager> self(this);
    auto ad = rewardedInterstitialAd;
    std::weak_ptr<platform::RewardedInterstitialAd> weak = ad;
    auto drop = [weak](AdsManager& m) {
        // Empties the slot only while it still holds this advert, so one loaded in the meantime is
        // kept. The pointer is weak because copies of this function are stored in the advert's own
        // handlers.
        if (auto held = weak.lock(); held && m.rewardedInterstitialAd == held) m.rewardedInterstitialAd = nullptr;
    };
    ad->OnAdFullScreenContentOpened = [self, drop] {
        OnMain(self, [drop](AdsManager& m) {
            engine::Debug::Log("Rewarded interstitial ad has presented.");
            // The slot is given up once the advert is on screen, so IsRewardedInterstitialAdReady
            // no longer offers one that is in use. The replacement is requested at the close.
            drop(m);
        });
    };
    ad->OnAdFullScreenContentFailed = [self, drop, show](const platform::AdError&) {
        OnMain(self, [drop, show](AdsManager& m) {
            drop(m);
            m.RewardError(show);
        });
    };
    ad->OnAdFullScreenContentClosed = [self, show] {
        OnMain(self, [show](AdsManager& m) {
            m.RequestRewardedInterstitial();
            if (!show->earned) m.RewardSkip(show);
        });
    };
    ad->OnAdPaid = [self](const platform::AdValue& value) {
        OnMain(self, [value](AdsManager&) {
            engine::Debug::Log("Rewarded interstitial ad paid " + std::to_string(value.valueMicros) + " " +
                               value.currencyCode);
        });
    };
    ad->Show([self, show](const platform::Reward&) { OnMain(self, [show](AdsManager& m) { m.Reward(show); }); });
}

// --- banner ---

void AdsManager::showBannerView(bool inGameCheck) {
    // The config can refuse a banner only in the game scene, and only for callers that ask for the
    // check. A refusal returns before isShowBanner changes, so the earlier wish stands.
    if (inGameCheck && LevelController::ins &&
        engine::SceneManager::GetActiveScene().name == LevelController::GetSceneGameName()) {
        if (GameConfig::allowBannerInGame < 1 ||
            PlayerStatsStore::GetSongsPlayed() < GameConfig::minSongsForInGameBanner) {
            engine::Debug::Log("Skip show banner ads in game because of config");
            return;
        }
    }
    engine::Debug::Log("showBannerView");
    // Recorded before the view is tested: if the banner must first be requested, OnBannerLoaded
    // reads this flag to decide whether to show it.
    isShowBanner = true;
    if (!bannerView) {
        Analytics::NewDesignEvent("Ads:FailedShow:bannerView");
        RequestBanner();
        return;
    }
    bannerView->Show();
    float width = bannerView->GetWidthInPixels();
    float height = bannerView->GetHeightInPixels();
    engine::Debug::Log("Banner size " + std::to_string(static_cast<int>(width)) + "x" +
                       std::to_string(static_cast<int>(height)));
    // A banner of 1080 by 162 pixels gives 0.15. A width of 0 is left out because it would divide
    // by zero, and the previous ratio stays.
    if (width > 0) BannerArea::heightDevideWidth = height / width;
}

void AdsManager::hideBannerView(bool force) {
    if (!force && (GameConfig::allowBannerInGame > 0 ||
                   PlayerStatsStore::GetSongsPlayed() >= GameConfig::minSongsForInGameBanner))
        return;
    engine::Debug::Log("Hide banner view");
    if (bannerView) bannerView->Hide();
    // The ratio is cleared together with the view, so that its readers do not count on a banner
    // that is no longer displayed.
    BannerArea::heightDevideWidth = 0.0f;
    isShowBanner = false;
}

void AdsManager::OnBannerLoaded() {
    // Loading takes time, and the banner may have been hidden or the scene changed meanwhile. The
    // latest wish therefore decides, and showing it runs the game-scene check again.
    if (isShowBanner) showBannerView(true);
    else hideBannerView(false);
}

}  // namespace game
