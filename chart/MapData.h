#pragma once
// The stage's data component, on the root of a stage template. This holds what the chart loader,
// the song clock and the song audio players read of a stage; the rest of the stage (characters,
// templates, animations, tuning) joins it with the stage itself.

#include <memory>
#include <vector>

#include "chart/NoteMappingData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "platform/VideoPlayer.h"

namespace game {

class MapData : public engine::ComponentOf<MapData> {
public:
    // The song's instrumental and vocals when the stage carries them.
    std::shared_ptr<engine::AudioClip> musicInst;
    std::shared_ptr<engine::AudioClip> musicVoice;
    // One chart per difficulty (easy, normal, hard), taken before any other chart source.
    std::vector<std::shared_ptr<engine::TextAsset>> noteDatas;
    std::shared_ptr<NoteMappingData> noteMappingData;
    // A video backdrop, or none.
    engine::Ref<platform::VideoPlayer> videoPlayer;
    // For a streamed video backdrop: the song's own tracks play and give the music time, and the
    // video is picture only (the streamed player's `usesSongAudio`).
    bool isYoutubeVideoOnly = false;
};

}  // namespace game
