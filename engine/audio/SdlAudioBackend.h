#pragma once
// The sound device through SDL: our mixer runs in SDL's audio callback (StreamBackend). SDL
// reports no latency; while one block is mixed the previous one plays, so one block is taken off.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/StreamBackend.h"

namespace engine::audio {

class SdlAudioBackend final : public StreamBackend {
public:
    // Opens the default device; when that fails (no sound card), SDL's "dummy" driver, with a
    // warning. Null (and `error` set) when not even that opens.
    static std::unique_ptr<SdlAudioBackend> Open(int sampleRate, int bufferFrames, std::string* error = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string name() const override { return "sdl:" + driver(); }

private:
    SdlAudioBackend() = default;
    bool OpenDevice(int sampleRate, int bufferFrames, std::string& error);
    static void Callback(void* self, unsigned char* stream, int length);
    // Waits until the next block is due by the monotonic clock; answers when that was.
    double Pace();

    uint32_t device_ = 0;
    bool paced_ = false;       // the callback keeps to the monotonic clock itself
    double pacedStart_ = 0;    // monotonic time of the first paced block
};

}  // namespace engine::audio
