#pragma once
// How the two simulated advert networks behave: read from "ads.json" in the persistent data
// folder, with defaults that fill every request after a short delay.
//
//   { "enabled": true, "interstitialSeconds": 3, "rewardedSeconds": 5, "autoClose": false,
//     "primary":  { "enabled": true, "initDelay": 0.5, "loadDelay": 1.0, "fillRate": 1.0 },
//     "fallback": { "enabled": true, "initDelay": 0.5, "loadDelay": 1.5, "fillRate": 1.0 } }
//
// Times are seconds of real time. "enabled" false switches both networks off: they still start,
// but no request is ever filled.

#include <string>

namespace platform {

struct AdNetworkSettings {
    bool enabled = true;
    double initDelay = 0.5;
    double loadDelay = 1.0;
    double fillRate = 1.0;  // share of requests that get an advert, 0 to 1
};

struct AdSettings {
    static constexpr const char* kFileName = "ads.json";

    bool enabled = true;
    AdNetworkSettings primary;
    AdNetworkSettings fallback{true, 0.5, 1.5, 1.0};
    double interstitialSeconds = 3.0;  // until an interstitial may be closed
    double rewardedSeconds = 5.0;      // until a rewarded advert grants its reward
    // Closes an advert by itself once its countdown is over, for runs nobody watches.
    bool autoClose = false;

    // The settings file of the data folder; the defaults when there is none. A file that cannot
    // be read is one error line and the defaults.
    static AdSettings Load();
    static AdSettings FromJsonText(const std::string& text, std::string* error);
};

}  // namespace platform
