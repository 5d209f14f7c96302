/*
 * Simulates the fallback network: start it, load a placement, then show it, with each result
 * reported through the caller's listener. The state lives in the runtime's networks record, and
 * delays and reports are runtime timers, so listeners are called from the main-thread pump and not
 * from inside Initialize, Load or Show. A load marks the placement as loaded and a show uses that
 * mark up, so each show needs a load before it.
 */
#include "platform/ads/FallbackAds.h"

#include <algorithm>
#include <cctype>

#include "platform/ads/AdRuntime.h"
#include "platform/ads/AdScreen.h"

namespace platform {

using detail::AdRuntime;

namespace {

// The format comes from the id alone, in any letter case: "Rewarded_Android" holds "reward" and is
// rewarded, while "Interstitial_Android" is not. The unsigned char parameter matters because
// tolower is undefined for negative values.
bool IsRewardedPlacement(const std::string& id) {
    std::string lower = id;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("reward") != std::string::npos;
}

bool IsGameId(const std::string& id) {
    return id.size() == 7 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}

AdFormat FormatOf(const std::string& placementId) {
    return IsRewardedPlacement(placementId) ? AdFormat::Rewarded : AdFormat::Interstitial;
}

// The network reports on the main thread, in a later frame.
void Report(std::function<void()> fn) { AdRuntime::Get().After(0.0, std::move(fn)); }

}  // namespace

// The switch has no default; the last return serves a value outside the enumerators, such as one
// made by a cast.
const char* ToString(FallbackInitializationError error) {
    switch (error) {
        case FallbackInitializationError::Unknown: return "UNKNOWN";
        case FallbackInitializationError::InternalError: return "INTERNAL_ERROR";
        case FallbackInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    }
    return "UNKNOWN";
}

const char* ToString(FallbackLoadError error) {
    switch (error) {
        case FallbackLoadError::Unknown: return "UNKNOWN";
        case FallbackLoadError::InitializeFailed: return "INITIALIZE_FAILED";
        case FallbackLoadError::InternalError: return "INTERNAL_ERROR";
        case FallbackLoadError::InvalidArgument: return "INVALID_ARGUMENT";
        case FallbackLoadError::NoFill: return "NO_FILL";
    }
    return "UNKNOWN";
}

const char* ToString(FallbackShowError error) {
    switch (error) {
        case FallbackShowError::Unknown: return "UNKNOWN";
        case FallbackShowError::NotInitialized: return "NOT_INITIALIZED";
        case FallbackShowError::NotReady: return "NOT_READY";
        case FallbackShowError::AlreadyShowing: return "ALREADY_SHOWING";
        case FallbackShowError::InternalError: return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

void FallbackAds::Initialize(const std::string& gameId, bool testMode, FallbackInitializationListener listener) {
    AdRuntime& rt = AdRuntime::Get();
    auto& n = rt.networks;
    // A call while the network is starting or ready returns without calling its listener. A
    // rejected game id sets neither flag, so a later call with a valid one can still start it.
    if (n.fallbackReady || n.fallbackStarting) return;
    if (!IsGameId(gameId)) {
        Report([listener] {
            if (listener.OnInitializationFailed)
                listener.OnInitializationFailed(FallbackInitializationError::InvalidArgument,
                                                "The game id is not a seven-digit number");
        });
        return;
    }
    n.fallbackStarting = true;
    n.fallbackTestMode = testMode;
    rt.After(rt.settings().fallback.initDelay, [listener] {
        AdRuntime::Get().networks.fallbackReady = true;
        if (listener.OnInitializationComplete) listener.OnInitializationComplete();
    });
}

bool FallbackAds::isInitialized() { return AdRuntime::Get().networks.fallbackReady; }
bool FallbackAds::testMode() { return AdRuntime::Get().networks.fallbackTestMode; }

// Uses find instead of the index operator, so that asking about an unknown placement does not add
// an entry for it.
bool FallbackAds::IsLoaded(const std::string& placementId) {
    auto& placements = AdRuntime::Get().networks.fallbackPlacements;
    auto it = placements.find(placementId);
    return it != placements.end() && it->second.loaded;
}

void FallbackAds::Load(const std::string& placementId, FallbackLoadListener listener) {
    AdRuntime& rt = AdRuntime::Get();
    auto fail = [&](FallbackLoadError error, std::string message) {
        // The inner lambda copies what it needs, since it runs after Load has returned and its
        // parameters are gone.
        Report([listener, placementId, error, message] {
            if (listener.OnAdFailedToLoad) listener.OnAdFailedToLoad(placementId, error, message);
        });
    };
    if (!rt.networks.fallbackReady) return fail(FallbackLoadError::InitializeFailed, "The SDK is not initialized");
    if (placementId.empty()) return fail(FallbackLoadError::InvalidArgument, "No placement id");
    auto& placement = rt.networks.fallbackPlacements[placementId];
    // An advert already loaded is reported without the load delay, and neither a scripted NoFill
    // nor the fill rate is consulted.
    if (placement.loaded) {
        Report([listener, placementId] {
            if (listener.OnAdLoaded) listener.OnAdLoaded(placementId);
        });
        return;
    }
    placement.loading = true;
    rt.After(rt.settings().fallback.loadDelay, [listener, placementId] {
        AdRuntime& r = AdRuntime::Get();
        // Looks the placement up again by id when the timer fires, so no reference into the map is
        // held across frames.
        auto& p = r.networks.fallbackPlacements[placementId];
        p.loading = false;
        // The script is taken when the delay ends, not when Load is called, so a NoFill queued in
        // between still applies. It is read before Fills, so a scripted load does not ask the
        // settings at all.
        bool scriptedNoFill = r.TakeLoadScript(AdNetwork::Fallback, FormatOf(placementId)).has_value();
        if (scriptedNoFill || !r.Fills(AdNetwork::Fallback)) {
            p.loaded = false;
            // Called directly and not through Report, as the timer already runs on the main thread
            // in a later pump.
            if (listener.OnAdFailedToLoad) listener.OnAdFailedToLoad(placementId, FallbackLoadError::NoFill, "No fill");
            return;
        }
        p.loaded = true;
        if (listener.OnAdLoaded) listener.OnAdLoaded(placementId);
    });
}

// The checks run from start-up to placement to screen, and the first that fails decides the error.
// They come before anything is used up, so a show refused because another advert is on display
// leaves the placement loaded and the scripts queued.
void FallbackAds::Show(const std::string& placementId, FallbackShowListener listener) {
    AdRuntime& rt = AdRuntime::Get();
    auto fail = [&](FallbackShowError error, std::string message) {
        Report([listener, placementId, error, message] {
            if (listener.OnShowFailure) listener.OnShowFailure(placementId, error, message);
        });
    };
    if (!rt.networks.fallbackReady) return fail(FallbackShowError::NotInitialized, "The SDK is not initialized");
    if (!IsLoaded(placementId)) return fail(FallbackShowError::NotReady, "Placement " + placementId + " is not ready");
    if (AdSimulation::CurrentScreen()) return fail(FallbackShowError::AlreadyShowing, "An advert is already showing");
    AdFormat format = FormatOf(placementId);
    // The loaded advert is spent before the script is read, so a scripted FailedToShow uses it up
    // too and the placement must be loaded again.
    rt.networks.fallbackPlacements[placementId].loaded = false;
    std::optional<AdOutcome> scripted = rt.TakeShowScript(AdNetwork::Fallback, format);
    if (scripted == AdOutcome::FailedToShow) return fail(FallbackShowError::InternalError, "The video failed to play");

    const AdSettings& s = rt.settings();
    AdScreen::Setup setup;
    setup.network = AdNetwork::Fallback;
    setup.format = format;
    setup.placement = placementId;
    setup.rewarded = format == AdFormat::Rewarded;
    // With the default settings a rewarded placement counts down 5 seconds and any other 3.
    setup.seconds = setup.rewarded ? s.rewardedSeconds : s.interstitialSeconds;
    setup.autoClose = s.autoClose;
    setup.scripted = scripted;
    // No reward callback is passed: this network tells of a reward through the completion state. A
    // rewarded advert that ran out its countdown arrives as COMPLETED, and one skipped earlier as
    // SKIPPED.
    AdScreen::Open(setup, nullptr, [listener, placementId](bool completed) {
        auto state = completed ? FallbackShowCompletionState::COMPLETED : FallbackShowCompletionState::SKIPPED;
        Report([listener, placementId, state] {
            if (listener.OnShowComplete) listener.OnShowComplete(placementId, state);
        });
    });
    // Open returns while the advert is still up, since closing happens in a later Update or tap,
    // so the start report is queued ahead of the completion report.
    Report([listener, placementId] {
        if (listener.OnShowStart) listener.OnShowStart(placementId);
    });
}

}  // namespace platform
