#pragma once
// Shorthand tweens of audio sources. The source is the target.

#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace engine::tween {

Tween Volume(AudioSource* source, float end, float duration);

}  // namespace engine::tween
