#pragma once
// Stand-in for the analytics SDK: design, progression, advert and error events, and the remote
// configuration values with their readiness.
//
// Events are kept in memory (tests read them) and appended as JSON lines to "analytics.jsonl" in
// the persistent data folder, opened through its confinement: a link there is refused (one
// warning) and the run keeps its events in memory only. Remote values come from
// "remote-config.json" in the same folder (one JSON object of key -> value); like a real SDK they
// become ready a while after Initialize, after the delay set in "platform.json" ({"analytics":
// {"remoteConfigDelay": seconds}}, 1 s when not set; a value of the wrong type is a warning). A
// missing values file means a remote with no values; a broken one is logged and never becomes
// ready, so the values cached by earlier runs stay in use.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AdType { Banner, Interstitial, RewardedVideo, RewardedInterstitial, AppOpen };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

const char* ToString(ProgressionStatus status);
const char* ToString(AdAction action);
const char* ToString(AdType type);
const char* ToString(ErrorSeverity severity);

struct AnalyticsEvent {
    enum class Kind { Design, Progression, Ad, Error };
    Kind kind = Kind::Design;
    // The design event's name, the progression name, the advert placement or the error message.
    std::string name;
    std::optional<float> value;  // design events
    ProgressionStatus status = ProgressionStatus::Start;
    std::optional<int> score;  // progression events
    AdAction adAction = AdAction::Request;
    AdType adType = AdType::Banner;
    std::string adNetwork;
    ErrorSeverity severity = ErrorSeverity::Error;
};

class Analytics {
public:
    static constexpr const char* kEventsFile = "analytics.jsonl";
    static constexpr const char* kRemoteValuesFile = "remote-config.json";
    static constexpr const char* kSettingsFile = "platform.json";
    static constexpr double kDefaultRemoteConfigDelay = 1.0;

    // Reads the settings and the remote values and starts the clock of their readiness. Later calls
    // in the same run do nothing.
    static void Initialize();
    static bool IsInitialized();

    static void NewDesignEvent(std::string_view eventName);
    static void NewDesignEvent(std::string_view eventName, float value);
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression);
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression, int score);
    static void NewAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);
    static void NewErrorEvent(ErrorSeverity severity, std::string_view message);

    // True once the remote values have arrived (initialised, the delay passed, the file readable).
    static bool IsRemoteConfigsReady();
    // The remote value of the key, or the default when the remote has none or is not ready.
    static std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue);

    // For tests.
    static const std::vector<AnalyticsEvent>& RecordedEvents();
    static void ClearRecordedEvents();
    // Wins over the delay of the settings file for the rest of this run (takes effect at once).
    static void SetRemoteConfigDelay(double seconds);
    // Back to the state before Initialize; runs by itself when the engine shuts down.
    static void Reset();
};

}  // namespace platform
