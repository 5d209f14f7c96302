/*
 * Adds a stage's video to the base player's play and pause calls; seeking and speed changes stay
 * with the audio.
 */
#include "chart/MusicVideoPlayer.h"

#include "chart/MapData.h"

namespace game {

void MusicVideoPlayer::LoadSongAudio(std::shared_ptr<Song> song_, MapData* stage) {
    MusicPlayer::LoadSongAudio(std::move(song_), stage);
    if (stage && stage->videoPlayer) {
        videoPlayer = stage->videoPlayer;
        // The video must wait for Play(), which starts it right after the audio.
        videoPlayer->playOnAwake = false;
    }
}

void MusicVideoPlayer::Play() {
    MusicPlayer::Play();
    if (videoPlayer) videoPlayer->Play();
}

void MusicVideoPlayer::Pause() {
    MusicPlayer::Pause();
    if (videoPlayer) videoPlayer->Pause();
}

}  // namespace game
