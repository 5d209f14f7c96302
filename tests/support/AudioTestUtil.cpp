/*
 * Makes clips of one constant level and reads back a single sample of the mixer's output, from
 * which a test can work out the gain; without the null backend the reading is -1.
 */
#include "tests/support/AudioTestUtil.h"

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace testing_support {

std::shared_ptr<engine::AudioClip> MakeToneClip(double seconds, float level, const char* name) {
    engine::audio::PcmBuffer pcm;
    pcm.channels = 1;
    pcm.sampleRate = 48000;
    pcm.samples.assign(static_cast<size_t>(seconds * 48000), level);
    return engine::AudioClip::Create(name, std::move(pcm));
}

float RenderedLevel() {
    auto* null = dynamic_cast<engine::audio::NullAudioBackend*>(engine::AudioSystem::backend());
    if (!null) return -1.0f;
    // Room for 64 stereo frames, so out[0] is the left sample.
    std::vector<float> out(2 * 64);
    null->mixer().Render(out.data(), 64);  // gain changes ramp over one block
    null->mixer().Render(out.data(), 64);
    return out[0];
}

}  // namespace testing_support
