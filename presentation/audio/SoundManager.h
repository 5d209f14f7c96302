#pragma once
// The older sound switch of the menus: it turns the music group of the main mixer on or off and
// plays the blip sounds of the interface.

#include <memory>

#include "core/SingletonComponent.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace game {

class SoundManager : public SingletonComponent<SoundManager> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::AudioSource> SFX;
    std::shared_ptr<engine::AudioMixer> mainMixer;  // set in the scene
    std::shared_ptr<engine::AudioClip> blip;        // set in the scene
    std::shared_ptr<engine::AudioClip> blop;        // set in the scene
    int counter = 0;

    void Awake() override;
    void Start() override;
    // The mixer's "Music Volume": 0 dB when on, -80 dB (silent) when off.
    void Sounds(bool on);
    // blip, then blop three times, and around again.
    void BitSound();
};

}  // namespace game
