#pragma once
// Audio helpers for tests on the null backend.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace testing_support {

// A mono clip at 48000 Hz holding one constant level (so the mixer's output shows its gain).
std::shared_ptr<engine::AudioClip> MakeToneClip(double seconds, float level = 0.5f, const char* name = "tone");

// What the null backend's mixer puts out now (left channel), rendered directly, once gain changes
// have ramped in. Advances the mixer by 128 frames.
float RenderedLevel();

}  // namespace testing_support
