#pragma once
// The engine's audio module on the main thread: it owns the backend (null or the SDL device),
// keeps a record of every voice the sources started, collects the frame's commands into one
// batch and hands it over in the Audio phase, and finishes clip decodes that ran on worker
// threads. Game code uses AudioSource and AudioClip; this is their plumbing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Modules.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class AudioClipRequest;

class AudioSystem {
public:
    static EngineModule Module();

    static bool running();
    // The output rate every clip is converted to (the device's; 44100 before the engine starts).
    static int sampleRate();
    static int bufferFrames();
    static std::string backendName();
    static audio::AudioBackend* backend();

    struct VoiceStatus {
        enum class State { Gone, Playing, Paused };
        State state = State::Gone;
        double frames = 0;  // position within the clip
    };
    // Voices of a source: the clip's own, or one-shots (which scale the source's gain).
    static uint32_t StartVoice(const AudioSource& owner, std::shared_ptr<const audio::PcmBuffer> pcm,
                               double startFrame, bool oneShot, float volumeScale);
    static void StopVoice(uint32_t voice);
    static void PauseVoice(uint32_t voice, bool paused);
    static void SeekVoice(uint32_t voice, double frame);
    static VoiceStatus Status(uint32_t voice);
    static int VoiceCount();
    // Sequence number of the last batch handed to the backend (benchmarks match it to callbacks).
    static uint64_t lastBatch();

    // Frame loop: finishes decodes and advances the null backend; then, in the Audio phase,
    // brings every voice in line with its source and submits the batch.
    static void BeginFrame();
    static void SubmitFrame();

    static void QueueDecode(std::shared_ptr<AudioClipRequest> request, std::filesystem::path path);

private:
    static void Init(const struct EngineConfig& config);
    static void Shutdown();
};

}  // namespace engine
