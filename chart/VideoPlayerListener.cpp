/*
 * Relays a video player's start and loop-point events to scene events, so a stage can react to
 * them.
 */
#include "chart/VideoPlayerListener.h"

namespace game {

void VideoPlayerListener::Start() {
    platform::VideoPlayer* video = videoPlayer.get();
    if (!video) return;
    engine::Ref<VideoPlayerListener> self(this);
    startListener_ = video->started.AddListener([self] {
        if (auto* l = self.get()) l->OnVideoStart.Invoke();
    });
    endListener_ = video->loopPointReached.AddListener([self] {
        if (auto* l = self.get()) l->OnVideoStop.Invoke();
    });
    // OnDestroy unsubscribes from this stored player, even if videoPlayer has been pointed at
    // another one since Start.
    listened_ = video;
}

void VideoPlayerListener::OnDestroy() {
    if (auto* video = listened_.get()) {
        video->started.RemoveListener(startListener_);
        video->loopPointReached.RemoveListener(endListener_);
    }
}

}  // namespace game
