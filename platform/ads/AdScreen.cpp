/*
 * Builds the advert's overlay, counts its time down and ends it once, reporting how it went. Open
 * builds the widgets and pauses the application; from then on Update drives the countdown, the
 * reward and the swap from countdown badge to close button. A tap, a scripted outcome and
 * autoClose all end in Finish, which the flags canClose_, rewardGranted_ and finished_ guard
 * against early or repeated calls.
 */
#include "platform/ads/AdScreen.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "platform/ads/AdRuntime.h"

namespace platform {

using engine::Color;
using engine::Vector2;

namespace {

Color CardColor(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return {0.45f, 0.25f, 0.75f};
        case AdFormat::RewardedInterstitial: return {0.75f, 0.3f, 0.55f};
        case AdFormat::AppOpen: return {0.9f, 0.5f, 0.15f};
        default: return {0.1f, 0.55f, 0.6f};
    }
}

}  // namespace

// The setup goes in before Build, which reads it for the card colour, the labels and the skip
// button. The screen is recorded in the runtime only after the pause, so code run by the pause
// does not find it there yet.
AdScreen* AdScreen::Open(const Setup& setup, std::function<void()> onReward, std::function<void(bool)> onClosed) {
    engine::GameObject* root = ui::OverlayCanvas("AdScreen", kSortingOrder);
    auto* screen = root->AddComponent<AdScreen>();
    screen->setup_ = setup;
    screen->onReward_ = std::move(onReward);
    screen->onClosed_ = std::move(onClosed);
    screen->openedAt_ = engine::Time::realtimeAsDouble;
    screen->Build();
    engine::DontDestroyOnLoad(root);
    screen->PauseApplication(true);
    auto& runtime = detail::AdRuntime::Get();
    runtime.screen = screen;
    ++runtime.screensOpened;
    return screen;
}

void AdScreen::Build() {
    engine::Transform* root = transform();
    ui::Image(ui::Stretched("Backdrop", root), Color(0.04f, 0.05f, 0.08f));
    engine::RectTransform* card = ui::Rect("Card", root, {0.5f, 0.5f}, {0, 40}, {600, 760});
    ui::Image(card, CardColor(setup_.format), false);
    ui::Text(ui::Rect("Title", card, {0.5f, 1}, {0, -110}, {560, 90}), "Test advert", 60)->fontStyle =
        engine::FontStyle::Bold;
    ui::Text(ui::Rect("Kind", card, {0.5f, 1}, {0, -190}, {560, 50}),
             std::string(ToString(setup_.network)) + " network - " + ToString(setup_.format), 28,
             Color(1, 1, 1, 0.85f));
    ui::Text(ui::Rect("Pitch", card, {0.5f, 0.5f}, {0, -20}, {520, 260}),
             "This is where an advert would play.\nNothing is sold here: it only stands in for a real network.",
             30);
    if (!setup_.placement.empty())
        ui::Text(ui::Rect("Placement", card, {0.5f, 0}, {0, 60}, {560, 40}), "unit: " + setup_.placement, 22,
                 Color(1, 1, 1, 0.6f));

    engine::RectTransform* badge = ui::Rect("Countdown", root, {1, 1}, {-80, -80}, {96, 96});
    ui::Image(badge, Color(0, 0, 0, 0.55f), false);
    countdownText = ui::Text(ui::Stretched("Seconds", badge), "", 44);

    closeButton = ui::Button("Close", root, {1, 1}, {-80, -80}, {96, 96}, Color(0.92f, 0.92f, 0.95f), "X", 48);
    if (auto* label = closeButton->GetComponentInChildren<engine::Text>()) label->color = Color(0.1f, 0.1f, 0.12f);
    closeButton->onClick.AddListener([self = engine::Ref<AdScreen>(this)] {
        if (self) self->Close();
    });
    closeButton->gameObject()->SetActive(false);

    statusText = ui::Text(ui::Rect("Status", root, {0.5f, 0}, {0, 250}, {640, 60}), "", 32);
    if (setup_.rewarded) {
        skipButton = ui::Button("Skip", root, {0.5f, 0}, {0, 140}, {280, 96}, Color(0.25f, 0.25f, 0.3f),
                                "Skip advert", 34);
        skipButton->onClick.AddListener([self = engine::Ref<AdScreen>(this)] {
            if (self) self->Skip();
        });
    }
}

void AdScreen::Update() {
    if (finished_) return;
    // A scripted outcome plays in the first Update, without a countdown. Completed sets canClose_
    // first because Close does nothing without it; any other outcome goes straight to Finish,
    // which then reports false.
    if (setup_.scripted && !scriptedPlayed_) {
        scriptedPlayed_ = true;
        if (*setup_.scripted == AdOutcome::Completed) {
            if (setup_.rewarded) GrantReward();
            canClose_ = true;
            Close();
        } else {
            Finish();
        }
        return;
    }
    double remaining = std::max(0.0, setup_.seconds - (engine::Time::realtimeAsDouble - openedAt_));
    if (remaining > 0) {
        // Rounds up so that 0 never shows while time is left: with 3 seconds set and 0.4 gone, 2.6
        // remain and the badge reads 3.
        int shown = static_cast<int>(std::ceil(remaining));
        if (countdownText) countdownText->text = std::to_string(shown);
        if (statusText)
            statusText->text = setup_.rewarded ? "Reward in " + std::to_string(shown) + " s"
                                               : "You can close this advert in " + std::to_string(shown) + " s";
        return;
    }
    if (setup_.rewarded && !rewardGranted_) GrantReward();
    if (!canClose_) {
        canClose_ = true;
        // The text's parent is the badge, so both vanish together and uncover the place where the
        // close button appears.
        if (countdownText) countdownText->transform()->parent()->gameObject()->SetActive(false);
        if (closeButton) closeButton->gameObject()->SetActive(true);
        if (skipButton) skipButton->gameObject()->SetActive(false);
        if (statusText) statusText->text = setup_.rewarded ? "Reward granted - close the advert" : "";
    }
    if (setup_.autoClose) Close();
}

void AdScreen::GrantReward() {
    if (rewardGranted_) return;
    // Set before the callback runs, so a nested call cannot grant twice and a Skip from inside it
    // is ignored.
    rewardGranted_ = true;
    if (onReward_) onReward_();
}

void AdScreen::Close() {
    if (!canClose_) return;
    Finish();
}

void AdScreen::Skip() {
    if (!setup_.rewarded || rewardGranted_) return;
    Finish();
}

// Setting finished_ first makes a Close or Skip from inside the callback return at once. The
// callback is moved to a local and called after the application resumes. A rewarded advert skipped
// after 2 of 5 seconds reports false; an interstitial reports true once canClose_ is set.
void AdScreen::Finish() {
    if (finished_) return;
    finished_ = true;
    PauseApplication(false);
    auto closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) closed(setup_.rewarded ? rewardGranted_ : canClose_);
    engine::Destroy(gameObject());
}

// Only the screen that paused the application resumes it: if it was paused already,
// pausedApplication_ stays false and the later resume call does nothing.
void AdScreen::PauseApplication(bool paused) {
    if (paused) {
        // A game already in the background (a minimised window) is left to whoever put it there.
        if (engine::Application::isPaused()) return;
        pausedApplication_ = true;
        engine::Application::SetPaused(true);
        return;
    }
    if (!pausedApplication_) return;
    pausedApplication_ = false;
    if (!engine::Application::isQuitting()) engine::Application::SetPaused(false);
}

// Also resumes the application when the screen is destroyed without Finish; after Finish the call
// has no effect. The runtime's entry is cleared only if it still names this screen, so a newer one
// is kept.
void AdScreen::OnDestroy() {
    PauseApplication(false);
    auto& runtime = detail::AdRuntime::Get();
    if (runtime.screen.get() == this) runtime.screen = nullptr;
}

}  // namespace platform
