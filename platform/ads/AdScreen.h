#pragma once
// The full-screen advert of the simulated networks: a screen over everything (an overlay canvas
// of the highest sorting order, kept across scene changes) with a countdown in real time. An
// interstitial or app-open advert can be closed once its countdown is over; a rewarded advert
// grants its reward when the countdown ends and can be skipped before that, losing the reward.
// As on a phone, where a full-screen advert puts the game in the background, the application is
// paused while the screen shows (the pause hook runs, the music holds) and resumes as it closes,
// before the close is reported, so whatever the advert's callbacks start runs in a live game.

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/ads/AdSimulation.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

class AdScreen : public engine::ComponentOf<AdScreen> {
public:
    static constexpr int kSortingOrder = 32000;

    struct Setup {
        AdNetwork network = AdNetwork::Primary;
        AdFormat format = AdFormat::Interstitial;
        std::string placement;
        bool rewarded = false;
        double seconds = 3.0;
        bool autoClose = false;
        std::optional<AdOutcome> scripted;  // Completed or Skipped play out by themselves
    };

    // Opens the screen. onReward runs once when a rewarded advert's countdown ends; onClosed once
    // when the screen goes, with whether the advert was watched to its end (the reward granted,
    // or the countdown of an interstitial over).
    static AdScreen* Open(const Setup& setup, std::function<void()> onReward,
                          std::function<void(bool completed)> onClosed);

    void Update() override;
    void OnDestroy() override;

    // The close button (once allowed) and the skip button of rewarded adverts, as a tap does.
    void Close();
    void Skip();
    bool canClose() const { return canClose_; }
    bool rewardGranted() const { return rewardGranted_; }
    bool rewarded() const { return setup_.rewarded; }
    const Setup& setup() const { return setup_; }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Text> statusText;

private:
    void Build();
    void GrantReward();
    void Finish();
    void PauseApplication(bool paused);
    Setup setup_;
    std::function<void()> onReward_;
    std::function<void(bool)> onClosed_;
    double openedAt_ = 0;
    bool canClose_ = false;
    bool rewardGranted_ = false;
    bool finished_ = false;
    bool scriptedPlayed_ = false;
    bool pausedApplication_ = false;  // this screen put the game in the background
};

}  // namespace platform
