/*
 * Starts the object's particles and then the named sound on enable; either can be absent without
 * stopping the other.
 */
#include "presentation/triggers/PlayOnEnable.h"

#include "engine/render/ParticleSystem.h"
#include "presentation/audio/AudioManager2.h"

namespace game {

void PlayOnEnable::OnEnable() {
    if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
    if (!soundFx.empty()) AudioManager2::Instance()->PlaySFX(soundFx, "", -1.0f);
}

}  // namespace game
