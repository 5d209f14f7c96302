/*
 * Tweens the volume of an audio source by handing a one-channel getter and setter pair, along with
 * the end value, to the shared property tween builder.
 */
#include "engine/tween/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenProperty.h"

namespace engine::tween {
namespace {

const detail::PropertyAccess kVolume{1, [](Object& o, float* out) { out[0] = static_cast<AudioSource&>(o).volume; },
                                     [](Object& o, const float* in) { static_cast<AudioSource&>(o).volume = in[0]; }};

}  // namespace

Tween Volume(AudioSource* source, float end, float duration) {
    return detail::MakePropertyTween(source, kVolume, &end, duration);
}

}  // namespace engine::tween
