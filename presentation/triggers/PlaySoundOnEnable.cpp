/*
 * Both components pass their own clip list to PlaySoundTrigger::PlayClips and differ only in the
 * callback that does it.
 */
#include "presentation/triggers/PlaySoundOnEnable.h"

#include "presentation/triggers/PlaySoundTrigger.h"

namespace game {

void PlaySoundOnEnable::OnEnable() { PlaySoundTrigger::PlayClips(listAudioClip); }
void PlaySoundOnDisable::OnDisable() { PlaySoundTrigger::PlayClips(listAudioClip); }

}  // namespace game
