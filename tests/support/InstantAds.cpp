/*
 * Puts the settings in force before the advert manager is created, then steps the game so the
 * networks can load; it needs a running engine.
 */
#include "tests/support/InstantAds.h"

#include "engine/GameObject.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

game::AdsManager* InstantAds::Start() const {
    platform::AdSettings s;
    s.autoClose = autoClose;
    s.primary = {true, 0.05, 0.1, 1.0};
    s.fallback = {true, 0.05, 0.1, 1.0};
    s.interstitialSeconds = interstitialSeconds;
    s.rewardedSeconds = rewardedSeconds;
    platform::AdSimulation::UseSettings(s);
    auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
    // Half a second leaves ample room beyond the 0.1 s load time.
    StepGameSeconds(0.5);
    return ads;
}

}  // namespace testing_support
