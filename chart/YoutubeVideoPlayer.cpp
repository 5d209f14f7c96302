/*
 * Plays a streamed clip alongside the song's own tracks, which the base MusicPlayer handles, or in
 * place of them. Loading and preloading first subscribe to the streamed player's events and then
 * start the preload; those events set the ready, error and seek flags that the rest of the class
 * and its callers test. usesSongAudio decides whether time and length come from the base player or
 * from the clip. A play runs as a coroutine that waits for the seek flag, so sound and picture
 * start together after a jump.
 */
#include "chart/YoutubeVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "chart/MapData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void YoutubeVideoPlayer::OnDestroy() { StopListening(); }

void YoutubeVideoPlayer::LoadSongAudio(std::shared_ptr<Song> song_, MapData* stage) {
    // Listeners of an earlier load go first, so a late event of the old clip cannot mark the new
    // song as ready.
    StopListening();
    isYoutubeReadyToStart = false;
    isYoutubeLoadError = false;
    isVideoPlayerSeekComplete = true;
    usesSongAudio = stage && stage->isYoutubeVideoOnly;
    if (!stage || !stage->videoPlayer) {
        // Nothing to stream: the song's own tracks are all there is.
        usesSongAudio = true;
        isYoutubeReadyToStart = true;
        MusicPlayer::LoadSongAudio(std::move(song_), stage);
        return;
    }
    if (usesSongAudio) MusicPlayer::LoadSongAudio(std::move(song_), stage);
    else BeginLoad(std::move(song_));
    videoPlayer = stage->videoPlayer;
    youtubePlayer = stage->videoPlayer->gameObject()->GetComponent<platform::StreamVideoPlayer>();
    if (usesSongAudio)
        if (auto* own = GetComponent<engine::AudioSource>()) own->volume = 0.0f;
    if (!youtubePlayer) {
        // Reported as a song load error, so the match goes on with the song's own tracks or gets
        // the error raised, depending on usesSongAudio.
        OnLoadError(Use::Song, "the stage's video player has no streamed-video player");
        return;
    }
    // Subscribing comes before PreloadVideo, so an event raised during that call is not missed.
    Listen(Use::Song);
    youtubePlayer->PreloadVideo();
}

void YoutubeVideoPlayer::Preload() {
    StopListening();
    usesSongAudio = false;
    isYoutubeReadyToStart = false;
    isYoutubeLoadError = false;
    youtubePlayer = GetComponent<platform::StreamVideoPlayer>();
    videoPlayer = GetComponent<platform::VideoPlayer>();
    if (!youtubePlayer) {
        OnLoadError(Use::StandAlone, "no streamed-video player on " + name());
        return;
    }
    Listen(Use::StandAlone);
    youtubePlayer->PreloadVideo();
}

void YoutubeVideoPlayer::Listen(Use use) {
    engine::Ref<YoutubeVideoPlayer> self(this);
    // An events component set on this object takes precedence over the streamed player's own.
    platform::StreamVideoEvents* events = youtubeEvents ? youtubeEvents.get() : youtubePlayer->events.get();
    if (events) {
        readyListener_ = events->onReadyToStart.AddListener([self, use] {
            if (auto* p = self.get()) p->OnReadyToStart(use);
        });
        errorListener_ = events->onLoadError.AddListener([self, use](const std::string& why) {
            if (auto* p = self.get()) p->OnLoadError(use, why);
        });
        // The source is remembered because youtubePlayer can be replaced by the next load, while
        // the listeners must be removed from where they were added.
        listenedEvents_ = events;
    } else {
        engine::Debug::LogWarning("Streamed video of " + name() + " has no events component; it will not report");
    }
    // Seeks go through the streamed player, and its picture reports them.
    if (platform::VideoPlayer* video = youtubePlayer->videoPlayer.get()) {
        seekListener_ = video->seekCompleted.AddListener([self] {
            if (auto* p = self.get()) p->isVideoPlayerSeekComplete = true;
        });
        listenedVideo_ = video;
    }
}

// Clearing both references makes a second call do nothing, even though the old listener numbers
// stay in their fields.
void YoutubeVideoPlayer::StopListening() {
    if (auto* events = listenedEvents_.get()) {
        events->onReadyToStart.RemoveListener(readyListener_);
        events->onLoadError.RemoveListener(errorListener_);
    }
    if (auto* video = listenedVideo_.get()) video->seekCompleted.RemoveListener(seekListener_);
    listenedEvents_ = nullptr;
    listenedVideo_ = nullptr;
}

void YoutubeVideoPlayer::OnReadyToStart(Use use) {
    if (use == Use::StandAlone) {
        // Moves the clip to startTime; the caller then still has to wait for
        // isVideoPlayerSeekComplete.
        ChangeTime(0.0f);
        isYoutubeReadyToStart = true;
        return;
    }
    isYoutubeReadyToStart = true;
    CheckAllTracksLoaded();
}

void YoutubeVideoPlayer::OnLoadError(Use use, const std::string& why) {
    isYoutubeLoadError = true;
    // A failure also counts as ready, and any seek as finished, so that nothing waiting on these
    // flags or in PlayAfterSeek hangs.
    isYoutubeReadyToStart = true;
    isVideoPlayerSeekComplete = true;
    if (use == Use::StandAlone) {
        engine::Debug::LogWarning("Streamed video cannot be loaded: " + why);
        return;
    }
    if (usesSongAudio) {
        engine::Debug::LogWarning("Streamed video cannot be loaded (" + why + "); the song plays without it");
        CheckAllTracksLoaded();
    } else {
        ReportLoadError("the streamed video that carries the song cannot be loaded: " + why);
    }
}

bool YoutubeVideoPlayer::IsReady() const {
    if (!isYoutubeReadyToStart) return false;
    return usesSongAudio ? MusicPlayer::IsReady() : true;
}

void YoutubeVideoPlayer::ChangeTime(float seconds) {
    // NaN, infinite and negative times become 0. With startTime 30, a request for 5 seconds seeks
    // the clip to 35.
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // Cleared before Seek is called, so a completion reported from within that call is not
    // overwritten.
    isVideoPlayerSeekComplete = false;
    if (usesSongAudio) MusicPlayer::ChangeTime(seconds);
    if (youtubePlayer && youtubePlayer->videoPlayer) youtubePlayer->Seek(static_cast<float>(startTime) + seconds);
    else isVideoPlayerSeekComplete = true;  // nothing to wait for
}

void YoutubeVideoPlayer::Play() {
    // Replaces a play that is still waiting, so two calls in a row do not start the music twice.
    engine::Routines::Stop(pendingPlay_);
    pendingPlay_ = StartCoroutine(PlayAfterSeek());
}

engine::Routine YoutubeVideoPlayer::PlayAfterSeek() {
    co_await engine::WaitUntil([this] { return isVideoPlayerSeekComplete; });
    if (usesSongAudio) MusicPlayer::Play();
    if (youtubePlayer) youtubePlayer->Play();
}

void YoutubeVideoPlayer::Pause() {
    // A play still waiting for its seek would start the music after this pause.
    engine::Routines::Stop(pendingPlay_);
    if (usesSongAudio) MusicPlayer::Pause();
    if (youtubePlayer) youtubePlayer->Pause();
}

void YoutubeVideoPlayer::SetVolume(bool vocals, float volume) {
    if (usesSongAudio) MusicPlayer::SetVolume(vocals, volume);
}

void YoutubeVideoPlayer::ChangePlaybackSpeed(float speed) {
    if (usesSongAudio) MusicPlayer::ChangePlaybackSpeed(speed);
    if (videoPlayer) videoPlayer->playbackSpeed = speed;
}

float YoutubeVideoPlayer::GetTime() const {
    if (usesSongAudio) return MusicPlayer::GetTime();
    // Clip time to music time: with startTime 30, a clip at 42 seconds gives 12.
    return videoPlayer ? static_cast<float>(videoPlayer->time()) - static_cast<float>(startTime) : 0.0f;
}

float YoutubeVideoPlayer::GetLength() const {
    if (usesSongAudio) return MusicPlayer::GetLength();
    const float length = videoPlayer ? static_cast<float>(videoPlayer->length()) : 0.0f;
    // An end beyond the clip is ignored. For a 200 second clip with startTime 30, endTime 150
    // gives 120, while endTime 0 or 250 gives 170.
    if (endTime > 0 && length > static_cast<float>(endTime)) return static_cast<float>(endTime - startTime);
    return length - static_cast<float>(startTime);
}

void YoutubeVideoPlayer::LoadSongAudio(std::shared_ptr<Song> song_, std::shared_ptr<engine::AudioClip> clip) {
    if (usesSongAudio) MusicPlayer::LoadSongAudio(std::move(song_), std::move(clip));
}

}  // namespace game
