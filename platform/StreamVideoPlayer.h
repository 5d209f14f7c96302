#pragma once
// Stand-in for a player of clips streamed from an online video service, and the events component
// it reports to. Streaming is not available on this platform: every preload ends, on the next
// frame, in the load-error event with VideoPlayer::kUnavailable; the player never becomes ready.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/VideoPlayer.h"

namespace platform {

class StreamVideoEvents : public engine::ComponentOf<StreamVideoEvents> {
public:
    engine::Event<> onReadyToStart;
    engine::Event<std::string> onLoadError;
};

class StreamVideoPlayer : public engine::ComponentOf<StreamVideoPlayer> {
public:
    // The clip's address on the video service.
    std::string youtubeUrl;
    // Where the picture would go; on the same object unless set.
    engine::Ref<VideoPlayer> videoPlayer;
    // Where the player reports; the events component on its own object unless set.
    engine::Ref<StreamVideoEvents> events;

    void Awake() override;

    void PreloadVideo();
    void PreloadVideo(const std::string& address);
    void Play() {}
    void Pause() {}
    // Seeks the picture (seconds into the clip); the video player reports the seek's completion.
    void Seek(float seconds);

private:
    engine::Routine ReportLoadError();
};

}  // namespace platform
