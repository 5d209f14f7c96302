/*
 * Shows and hides the loading screen and keeps its percentage text up to date. StartLoading resets
 * the count and shows the objects, Update advances the count each frame, and EndLoading sets it to
 * 100 and hides the objects after a short delay. The handle of that delayed hide is kept so that a
 * new start or a second end can cancel it.
 */
#include "menus/SceneLoading.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/OverlayResource.h"

namespace game {

SceneLoading* SceneLoading::Instance() { return OverlayFromResource(instance, kResource); }

void SceneLoading::Awake() {
    // The first one to wake registers itself; a later copy does not take its place.
    if (!instance) instance = this;
}

void SceneLoading::Start() { ShowText(loading.Text()); }

void SceneLoading::Update() {
    loading.Advance();
    // Progress goes on counting under a custom text; only the drawing of the percentage stops.
    if (!loading.customText) ShowText(loading.Text());
}

void SceneLoading::StartLoading() {
    // A hide still pending from an earlier end would take the screen away from this load.
    if (hiding_) StopCoroutine(hiding_);
    loading.progress = 0;
    ShowText("0" + loading.suffix);
    if (bg) bg->SetActive(true);
    if (content) content->SetActive(true);
    if (loadingImage && !loadingSprites.empty()) {
        int n = static_cast<int>(loadingSprites.size());
        // The last picture is never drawn when there are two or more.
        int k = n == 1 ? 0 : engine::Random::Range(0, n - 1);
        loadingImage->sprite = loadingSprites[static_cast<size_t>(k)];
    }
}

void SceneLoading::EndLoading() {
    loading.progress = 100;
    // Restarts the delay on a repeated end, so only one hide is ever pending.
    if (hiding_) StopCoroutine(hiding_);
    hiding_ = StartCoroutine(HideAfterAnimation());
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
    loading.customText = true;
    ShowText(text);
}

// Stays true during the delay after EndLoading, until both objects are off.
bool SceneLoading::IsShown() const { return (bg && bg->activeSelf()) || (content && content->activeSelf()); }

engine::Routine SceneLoading::HideAfterAnimation() {
    // Listeners run before the wait, while the screen is still active, which leaves them animTime
    // to animate it away.
    if (!onHide.empty()) {
        onHide.Invoke();
        engine::Debug::Log("On hide sceneloading");
    }
    co_await engine::Wait(animTime);
    if (bg) bg->SetActive(false);
    if (content) content->SetActive(false);
}

void SceneLoading::ShowText(const std::string& text) {
    if (loadingText) loadingText->text = text;
}

}  // namespace game
