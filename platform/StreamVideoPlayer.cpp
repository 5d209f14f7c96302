/*
 * Answers a preload with a warning now and a load-error event one frame later, and passes seeks on
 * to the video player if there is one.
 */
#include "platform/StreamVideoPlayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace platform {

void StreamVideoPlayer::Awake() {
    // References set before Awake are kept; only empty ones are looked up.
    if (!videoPlayer) videoPlayer = GetComponent<VideoPlayer>();
    if (!events) events = GetComponent<StreamVideoEvents>();
}

void StreamVideoPlayer::PreloadVideo() { PreloadVideo(youtubeUrl); }

void StreamVideoPlayer::PreloadVideo(const std::string& address) {
    youtubeUrl = address;
    engine::Debug::LogWarning(std::string(VideoPlayer::kUnavailable) + ": " + address);
    StartCoroutine(ReportLoadError());
}

void StreamVideoPlayer::Seek(float seconds) {
    if (videoPlayer) videoPlayer->SetTime(seconds);
}

engine::Routine StreamVideoPlayer::ReportLoadError() {
    co_await engine::NextFrame();
    // Looked up after the wait, since the events component may have gone during that frame.
    if (StreamVideoEvents* e = events.get()) e->onLoadError.Invoke(VideoPlayer::kUnavailable);
}

}  // namespace platform
