#pragma once
// Advert networks that fill at once, for tests of what the game does around an advert: both
// networks load within 0.1 s and always fill, a rewarded advert grants its reward and an
// interstitial may be closed after their seconds, and with `autoClose` each closes by itself then.

namespace game {
class AdsManager;
}

namespace testing_support {

struct InstantAds {
    double rewardedSeconds = 0.3;
    double interstitialSeconds = 0.3;
    bool autoClose = false;

    // Puts these settings in force and starts the game's advert manager; answers it half a second
    // of game time later, when both networks have loaded.
    game::AdsManager* Start() const;
};

}  // namespace testing_support
