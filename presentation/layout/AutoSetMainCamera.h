#pragma once
// Points a video surface at the scene's main camera, which content cannot reference from a prefab.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/VideoPlayer.h"

namespace game {

class AutoSetMainCamera : public engine::ComponentOf<AutoSetMainCamera> {
public:
    engine::Ref<platform::VideoPlayer> videoPlayer;

    void Awake() override {
        if (videoPlayer) videoPlayer->targetCamera = engine::Camera::main();
    }
};

}  // namespace game
