#pragma once
// A song player over a clip streamed from an online video service. Either the clip is the music
// (its time, less `startTime`, is the music time), or, with `usesSongAudio` (the stage's
// isYoutubeVideoOnly), the song's own tracks play and give the music time and the clip is a
// picture over them. Preload serves stand-alone clips (stage animations, the home intro).
//
// A clip that fails to load in a song never leaves the match waiting: with the song's own tracks
// the song plays without the picture (a warning); when the clip is the music, the load error is
// raised (`onLoadMusicError`).

#include <memory>

#include "chart/MusicPlayer.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/StreamVideoPlayer.h"
#include "platform/VideoPlayer.h"

namespace game {

class YoutubeVideoPlayer : public engine::ComponentOf<YoutubeVideoPlayer, MusicPlayer> {
public:
    engine::Ref<platform::StreamVideoEvents> youtubeEvents;
    engine::Ref<platform::StreamVideoPlayer> youtubePlayer;
    engine::Ref<platform::VideoPlayer> videoPlayer;
    bool usesSongAudio = false;
    bool isYoutubeReadyToStart = false;
    // No seek is under way until the first one; Play waits only for a seek that was asked for.
    bool isVideoPlayerSeekComplete = true;
    bool isYoutubeLoadError = false;
    int startTime = 0;  // seconds into the clip where the used part begins
    int endTime = 0;    // where it ends; 0 or less: the clip's end

    void OnDestroy() override;

    bool IsReady() const override;
    void LoadSongAudio(std::shared_ptr<Song> song, MapData* stage) override;
    void LoadSongAudio(std::shared_ptr<Song> song, std::shared_ptr<engine::AudioClip> clip) override;
    void ChangeTime(float seconds) override;
    void Pause() override;
    void Play() override;
    void SetVolume(bool vocals, float volume) override;
    void ChangePlaybackSpeed(float speed) override;
    float GetTime() const override;
    float GetLength() const override;

    // Prepares the clip of the streamed player on this object for stand-alone use; callers wait
    // for isYoutubeReadyToStart and isVideoPlayerSeekComplete, then look at isYoutubeLoadError.
    void Preload();

private:
    enum class Use { Song, StandAlone };
    void Listen(Use use);
    void StopListening();
    void OnReadyToStart(Use use);
    void OnLoadError(Use use, const std::string& why);
    engine::Routine PlayAfterSeek();

    engine::Ref<platform::StreamVideoEvents> listenedEvents_;
    engine::Ref<platform::VideoPlayer> listenedVideo_;
    int readyListener_ = 0;
    int errorListener_ = 0;
    int seekListener_ = 0;
    engine::Coroutine pendingPlay_;
};

}  // namespace game
