#pragma once
// Turns a video player's start and end into scene events.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/VideoPlayer.h"

namespace game {

class VideoPlayerListener : public engine::ComponentOf<VideoPlayerListener> {
public:
    engine::Ref<platform::VideoPlayer> videoPlayer;
    engine::Event<> OnVideoStart;
    engine::Event<> OnVideoStop;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<platform::VideoPlayer> listened_;
    int startListener_ = 0;
    int endListener_ = 0;
};

}  // namespace game
