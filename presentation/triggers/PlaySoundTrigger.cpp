/*
 * Hands the clips one by one to the audio manager as effects.
 */
#include "presentation/triggers/PlaySoundTrigger.h"

#include "presentation/audio/AudioManager2.h"

namespace game {

void PlaySoundTrigger::Trigger() { PlayClips(listAudioClip); }

void PlaySoundTrigger::PlayClips(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    // With nothing to play, the audio manager is not even asked for.
    if (clips.empty()) return;
    AudioManager2* audio = AudioManager2::Instance();
    for (const auto& clip : clips) audio->PlaySFX(clip, "");
}

}  // namespace game
