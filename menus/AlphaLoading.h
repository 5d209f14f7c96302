#pragma once
// The translucent overlay that fades in over the current screen while an advert or a short request
// is prepared, with the same self-counting percentage as the loading screen, which is exactly as
// opaque as the overlay. Ending it fades it out
// and destroys it, so the next use builds a fresh one from the resource "AlphaLoadingCanvas".

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "menus/LoadingProgress.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AlphaLoading : public engine::ComponentOf<AlphaLoading> {
public:
    static constexpr const char* kResource = "AlphaLoadingCanvas";

    static AlphaLoading* Instance();
    static inline engine::Ref<AlphaLoading> instance;

    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Image> bg;
    int maxTimeDestroy = 999999;  // seconds shown before it hides itself
    float elapsed = 0.0f;
    LoadingProgress loading;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Shows the percentage, clears the custom-text flag and makes the background clear at once.
    void Init();
    void StartLoading(float duration);
    void EndLoading(float duration);
    void ShowCustomLoadingText(const std::string& text);

    int progress() const { return loading.progress; }
    // A later copy that removes itself.
    bool isDuplicate() const { return duplicate_; }

private:
    engine::Routine DestroyAfter(float seconds);
    void ShowText(const std::string& text);
    bool duplicate_ = false;
    bool timedOut_ = false;
};

}  // namespace game
