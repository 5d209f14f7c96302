#pragma once
// Sound players of content objects: their clips play, as PlaySoundTrigger plays them, each time
// the component is enabled (PlaySoundOnEnable) or disabled (PlaySoundOnDisable).

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace game {

class PlaySoundOnEnable : public engine::ComponentOf<PlaySoundOnEnable> {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

    void OnEnable() override;
};

class PlaySoundOnDisable : public engine::ComponentOf<PlaySoundOnDisable> {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

    void OnDisable() override;
};

}  // namespace game
