#pragma once
// The video surface of a scene. Video playback is not available on this build; the component
// only carries the camera it would draw in front of.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

namespace platform {

class VideoPlayer : public engine::ComponentOf<VideoPlayer> {
public:
    engine::Ref<engine::Camera> targetCamera;
};

}  // namespace platform
