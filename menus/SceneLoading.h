#pragma once
// The full-screen loading screen shown while a scene or a song's data loads: a picture drawn at
// random and a self-counting percentage that callers may replace by their own text. One instance
// for the whole run, made on first use from the resource "SceneLoadingCanvas".

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "menus/LoadingProgress.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class SceneLoading : public engine::ComponentOf<SceneLoading> {
public:
    static constexpr const char* kResource = "SceneLoadingCanvas";

    // The single instance; made from the resource and kept across scene changes when there is
    // none. None (with an error line) when the resource is missing.
    static SceneLoading* Instance();
    static inline engine::Ref<SceneLoading> instance;

    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> content;
    // Listeners the template binds to the hiding; none is fine.
    engine::Event<> onHide;
    float animTime = 0.2f;
    engine::Ref<engine::Image> loadingImage;
    std::vector<std::shared_ptr<engine::Sprite>> loadingSprites;
    LoadingProgress loading;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLoading();
    void EndLoading();
    void ShowCustomLoadingText(const std::string& text);

    int progress() const { return loading.progress; }
    bool IsShown() const;

private:
    engine::Routine HideAfterAnimation();
    void ShowText(const std::string& text);
    engine::Coroutine hiding_;
};

}  // namespace game
