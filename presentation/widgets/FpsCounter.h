#pragma once
// A frame-rate label, "FPS: 57", refreshed once a second from the last frame's real duration
// (also while the label is hidden, so it is current the moment the player turns it on).

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class FpsCounter : public engine::ComponentOf<FpsCounter> {
public:
    static constexpr const char* kPrefix = "FPS: ";
    static inline engine::Ref<FpsCounter> ins;  // the last counter created

    engine::Ref<engine::Text> _fpsText;
    float _hudRefreshRate = 1.0f;  // seconds between refreshes

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowFPS(bool show);

private:
    float nextRefresh_ = 0.0f;  // unscaled time of the next refresh
};

}  // namespace game
