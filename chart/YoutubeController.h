#pragma once
// The song clock of scenes whose music is a streamed clip played by MyYoutubePlayer.

#include <string>

#include "chart/MusicController.h"
#include "chart/MyYoutubePlayer.h"
#include "engine/Ref.h"

namespace game {

class YoutubeController : public engine::ComponentOf<YoutubeController, MusicController> {
public:
    engine::Ref<MyYoutubePlayer> player;
    std::string youtubeUrl;
};

}  // namespace game
