#pragma once
// Stand-in for the second advert SDK, the fallback network: placements addressed by id, loaded
// and shown through listener callbacks that it raises on the main thread (in a later frame, never
// inside the call). A placement whose id contains "reward" is a rewarded one: it can be skipped,
// and only a view to its end completes it. A shown placement must be loaded again.

#include <functional>
#include <string>

namespace platform {

enum class FallbackInitializationError { Unknown, InternalError, InvalidArgument };
enum class FallbackLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill };
enum class FallbackShowError { Unknown, NotInitialized, NotReady, AlreadyShowing, InternalError };
// The order the game relies on: SKIPPED 0, COMPLETED 1, UNKNOWN 2.
enum class FallbackShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

const char* ToString(FallbackInitializationError error);
const char* ToString(FallbackLoadError error);
const char* ToString(FallbackShowError error);

struct FallbackInitializationListener {
    std::function<void()> OnInitializationComplete;
    std::function<void(FallbackInitializationError, const std::string& message)> OnInitializationFailed;
};

struct FallbackLoadListener {
    std::function<void(const std::string& placementId)> OnAdLoaded;
    std::function<void(const std::string& placementId, FallbackLoadError, const std::string& message)>
        OnAdFailedToLoad;
};

struct FallbackShowListener {
    std::function<void(const std::string& placementId, FallbackShowError, const std::string& message)> OnShowFailure;
    std::function<void(const std::string& placementId)> OnShowStart;
    std::function<void(const std::string& placementId)> OnShowClick;
    std::function<void(const std::string& placementId, FallbackShowCompletionState)> OnShowComplete;
};

class FallbackAds {
public:
    static constexpr const char* kNetworkLabel = "fallback";

    // The game id is the network's seven-digit identifier of the game; any other text fails.
    static void Initialize(const std::string& gameId, bool testMode, FallbackInitializationListener listener);
    static bool isInitialized();
    static bool isSupported() { return true; }
    static bool testMode();
    static void Load(const std::string& placementId, FallbackLoadListener listener);
    static void Show(const std::string& placementId, FallbackShowListener listener);
    // Whether the placement is loaded and not shown since (the network's own view).
    static bool IsLoaded(const std::string& placementId);
};

}  // namespace platform
