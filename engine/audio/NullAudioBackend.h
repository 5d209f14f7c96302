#pragma once
// The backend of headless runs and tests: no device; the mixer advances by the frame loop's
// unscaled time (times each voice's pitch), so runs repeat exactly.

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(int sampleRate = 44100, int bufferFrames = 512);
    std::string name() const override { return "null"; }
    int sampleRate() const override { return rate_; }
    int bufferFrames() const override { return buffer_; }
    void Submit(std::vector<MixCommand>& batch, uint64_t sequence) override;
    void BeginFrame(double unscaledSeconds) override;
    VoiceReading Query(uint32_t voice, double now) override;

    Mixer& mixer() { return mixer_; }

private:
    void Refresh();
    int rate_;
    int buffer_;
    Mixer mixer_;
    uint64_t applied_ = 0;
    std::vector<VoiceState> snapshot_;
};

}  // namespace engine::audio
