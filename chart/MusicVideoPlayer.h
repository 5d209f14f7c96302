#pragma once
// The song's tracks plus the stage's video backdrop, played and paused together. Without a stage
// video player it plays the audio only.

#include "chart/MusicPlayer.h"
#include "engine/Ref.h"
#include "platform/VideoPlayer.h"

namespace game {

class MusicVideoPlayer : public engine::ComponentOf<MusicVideoPlayer, MusicPlayer> {
public:
    engine::Ref<platform::VideoPlayer> videoPlayer;

    using MusicPlayer::LoadSongAudio;
    void LoadSongAudio(std::shared_ptr<Song> song, MapData* stage) override;
    void Pause() override;
    void Play() override;
};

}  // namespace game
