#pragma once
// What the two simulated advert networks have in common, and the handle tests and the runner use
// to steer them: the settings in force, scripted outcomes of the next requests, and the advert
// screen on display.

#include <string>

#include "platform/ads/AdSettings.h"

namespace platform {

class AdScreen;

enum class AdNetwork { Primary, Fallback };
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// What a scripted request does instead of following the settings. NoFill acts on the next load of
// the format; the others on its next show: Completed plays the advert to its end by itself (the
// reward of a rewarded advert included) and closes it, Skipped closes it at once without a reward,
// FailedToShow reports a failure to show and opens no screen.
enum class AdOutcome { Completed, Skipped, FailedToShow, NoFill };

const char* ToString(AdFormat format);
const char* ToString(AdNetwork network);

class AdSimulation {
public:
    // The settings of this run: "ads.json" of the data folder, read on first use, unless a test
    // has put others in place.
    static const AdSettings& settings();
    static void UseSettings(const AdSettings& settings);

    // Queues an outcome for the next matching request of that network and format (in order).
    static void Script(AdNetwork network, AdFormat format, AdOutcome outcome);
    static void ClearScripts();

    // The full-screen advert on display, or none.
    static AdScreen* CurrentScreen();
    // Full-screen adverts opened in this run.
    static int ScreensOpened();
};

}  // namespace platform
