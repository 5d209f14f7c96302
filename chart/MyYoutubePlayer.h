#pragma once
// The streamed-video player of the ball-hop scenes: it remembers the song clock that asked for
// its clip, can start playing once the clip is ready, and raises a scene event when it cannot be
// loaded.

#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/StreamVideoPlayer.h"

namespace game {

class YoutubeController;

class MyYoutubePlayer : public engine::ComponentOf<MyYoutubePlayer, platform::StreamVideoPlayer> {
public:
    bool autoPlayAfterLoaded = false;
    engine::Ref<YoutubeController> controller;
    engine::Event<> OnYoutubeLoadedError;

    void Start() override;
    void OnDestroy() override;

    void LoadYoutubeVideo(YoutubeController* controller, const std::string& address);
    using platform::StreamVideoPlayer::Play;
    // Seeks to `startSeconds` when it is above 0, then plays.
    void Play(float startSeconds);

private:
    engine::Ref<platform::StreamVideoEvents> listened_;
    int readyListener_ = 0;
    int errorListener_ = 0;
};

}  // namespace game
