#include "menus/AlphaLoading.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

AlphaLoading* AlphaLoading::Instance() {
    if (instance) return instance.get();
    engine::GameObject* prefab = engine::Resources::LoadPrefab(kResource);
    if (!prefab) {
        engine::Debug::LogError(std::string("The loading overlay resource ") + kResource + " is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    engine::DontDestroyOnLoad(go);
    // Made inside a scene's construction, its creation hook has not run yet.
    if (!instance) instance = go->GetComponentInChildren<AlphaLoading>(true);
    return instance.get();
}

void AlphaLoading::Awake() {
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
    if (elapsed > static_cast<float>(maxTimeDestroy) && !timedOut_) {
        timedOut_ = true;
        EndLoading(0.5f);
    }
}

void AlphaLoading::Init() {
    ShowText(loading.Text());
    loading.customText = false;
    elapsed = 0.0f;
    if (engine::Image* image = bg.get()) {
        engine::tween::Kill(image);
        image->color.a = 0.0f;
    }
}

void AlphaLoading::StartLoading(float duration) {
    Init();
    if (bg) engine::tween::Fade(bg.get(), 1.0f, duration);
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
