/*
 * Passes the stream's ready and error events on to autoplay and the scene event, from Start until
 * OnDestroy.
 */
#include "chart/MyYoutubePlayer.h"

#include "chart/YoutubeController.h"

namespace game {

void MyYoutubePlayer::Start() {
    platform::StreamVideoEvents* e = events.get();
    if (!e) return;
    engine::Ref<MyYoutubePlayer> self(this);
    readyListener_ = e->onReadyToStart.AddListener([self] {
        // The flag is read when the clip becomes ready, so it can still be changed after Start.
        if (auto* p = self.get(); p && p->autoPlayAfterLoaded) p->Play(0.0f);
    });
    errorListener_ = e->onLoadError.AddListener([self](const std::string&) {
        if (auto* p = self.get()) p->OnYoutubeLoadedError.Invoke();
    });
    // Remembers the object that issued the listener ids, so OnDestroy removes them from that one.
    listened_ = e;
}

void MyYoutubePlayer::OnDestroy() {
    if (auto* e = listened_.get()) {
        e->onReadyToStart.RemoveListener(readyListener_);
        e->onLoadError.RemoveListener(errorListener_);
    }
}

void MyYoutubePlayer::LoadYoutubeVideo(YoutubeController* controller_, const std::string& address) {
    controller = controller_;
    PreloadVideo(address);
}

void MyYoutubePlayer::Play(float startSeconds) {
    if (startSeconds > 0.0f) Seek(startSeconds);
    Play();
}

}  // namespace game
