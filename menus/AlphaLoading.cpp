/*
 * Drives one overlay, reachable through the static instance: StartLoading resets it and fades the
 * background in, Update advances the percentage and counts the seconds shown, and EndLoading fades
 * out and destroys the object. Update calls EndLoading itself once the time limit has passed. The
 * label takes its alpha from the background in LateUpdate, so a fade only has to touch the image.
 */
#include "menus/AlphaLoading.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/OverlayResource.h"

namespace game {

AlphaLoading* AlphaLoading::Instance() { return OverlayFromResource(instance, kResource); }

void AlphaLoading::Awake() {
    // The first copy keeps the instance. The flag makes Start and Update do nothing on a later
    // copy, should they still run on it.
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AlphaLoading::Start() {
    if (!duplicate_) Init();
}

void AlphaLoading::Update() {
    if (duplicate_) return;
    loading.Advance();
    if (!loading.customText) ShowText(loading.Text());
    elapsed += engine::Time::deltaTime;
    // timedOut_ lets the limit act once; without it every later frame would restart the fade and
    // start another DestroyAfter.
    if (elapsed > static_cast<float>(maxTimeDestroy) && !timedOut_) {
        timedOut_ = true;
        EndLoading(0.5f);
    }
}

void AlphaLoading::LateUpdate() {
    // The percentage goes with the overlay: it never stands alone over a see-through one, whether
    // it was never faded in or is fading out after its end ("100%").
    engine::Image* image = bg.get();
    if (engine::Text* label = loadingText.get(); label && image) label->color.a = image->color.a;
}

void AlphaLoading::Init() {
    ShowText(loading.Text());
    loading.customText = false;
    elapsed = 0.0f;
    if (engine::Image* image = bg.get()) image->color.a = 0.0f;
    // Run by hand so the label turns clear together with the background, not only later in the
    // frame.
    LateUpdate();
}

void AlphaLoading::StartLoading(float duration) {
    Init();
    if (engine::Image* image = bg.get()) {
        engine::tween::Kill(image);  // a fade-out still running would fight the fade-in
        engine::tween::Fade(image, 1.0f, duration);
    }
}

void AlphaLoading::EndLoading(float duration) {
    if (engine::Image* image = bg.get()) {
        engine::tween::Kill(image);
        engine::tween::Fade(image, 0.0f, duration);
    }
    loading.progress = 100;
    StartCoroutine(DestroyAfter(duration));
}

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
    loading.customText = true;
    ShowText(text);
}

engine::Routine AlphaLoading::DestroyAfter(float seconds) {
    co_await engine::Wait(seconds);
    engine::Destroy(gameObject());
}

void AlphaLoading::ShowText(const std::string& text) {
    if (loadingText) loadingText->text = text;
}

}  // namespace game
