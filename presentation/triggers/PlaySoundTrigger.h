#pragma once
// Plays its clips when fired, one shot each at the player's effects volume.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class PlaySoundTrigger : public engine::ComponentOf<PlaySoundTrigger, DoTrigger> {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> listAudioClip;

    void Trigger() override;

    // Every clip in list order as an effect of the audio manager; the sound players share it.
    static void PlayClips(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};

}  // namespace game
