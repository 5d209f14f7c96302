#pragma once
// Where the mixer runs: in the frame loop (null backend, headless and tests) or in the sound
// device's callback (SDL backend). The engine's main thread talks to either the same way: one
// batch of commands per frame, and readings of where each voice stands.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine::audio {

struct VoiceReading {
    uint64_t applied = 0;  // sequence number of the last batch the mixer has applied
    bool found = false;    // false once the voice has ended or been stopped
    double frames = 0;     // position in frames, counting completed loops (never wrapped)
    double length = 0;     // clip length in frames
    bool paused = false;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    virtual int sampleRate() const = 0;
    virtual int bufferFrames() const = 0;
    // Hands over one frame's commands (the vector is emptied); they act together at the start of
    // one mix block. Sequence numbers grow by one per batch.
    virtual void Submit(std::vector<MixCommand>& batch, uint64_t sequence) = 0;
    // Start of a frame, with the unscaled time since the engine started.
    virtual void BeginFrame(double unscaledSeconds) { (void)unscaledSeconds; }
    // Where a voice stands at monotonic time `now`.
    virtual VoiceReading Query(uint32_t voice, double now) = 0;
};

}  // namespace engine::audio
