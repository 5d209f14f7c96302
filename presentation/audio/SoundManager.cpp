/*
 * Switches the music level of the main mixer from a stored preference and plays interface blips
 * through a source it adds to its own object.
 */
#include "presentation/audio/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

namespace game {

const engine::OperationTable* SoundManager::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Sounds", &SoundManager::Sounds), engine::Op("BitSound", &SoundManager::BitSound)});
    return &table;
}

void SoundManager::Awake() {
    SingletonComponent::Awake();
    SFX = gameObject()->AddComponent<engine::AudioSource>();
}

// Only a stored 1 counts as on; with nothing stored, the default 1 applies.
void SoundManager::Start() { Sounds(engine::PlayerPrefs::GetInt("Sound", 1) == 1); }

void SoundManager::Sounds(bool on) {
    if (mainMixer) mainMixer->SetFloat("Music Volume", on ? 0.0f : engine::AudioMixer::kMinDb);
}

void SoundManager::BitSound() {
    const auto& clip = counter == 0 ? blip : blop;
    if (SFX && clip) SFX->PlayOneShot(clip);
    // The count moves on even when no clip could be played.
    counter = (counter + 1) % 4;
}

}  // namespace game
