#pragma once
// The sound device through a PulseAudio server (or PipeWire's stand-in for one), for the sake of
// music time. SDL's own PulseAudio stream leaves the server to ask for data a quarter block at a
// time, so its callbacks land on a quarter-block grid whose phase drifts and jumps by that
// quarter (2.9 ms at 512 frames) over seconds, and it cannot say how much is queued. This stream
// asks for whole blocks, so they come evenly, and takes off the latency the server reports.
// Tried first where PulseAudio would be SDL's driver; when no server answers, the SDL path plays.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/StreamBackend.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace engine::audio {

class PulseAudioBackend final : public StreamBackend {
public:
    // SDL_AUDIODRIVER is unset or names PulseAudio.
    static bool Wanted();
    // Null (and `error` set) when no server answers or the stream does not open.
    static std::unique_ptr<PulseAudioBackend> Open(int sampleRate, int bufferFrames, std::string* error = nullptr);
    ~PulseAudioBackend() override;
    PulseAudioBackend(const PulseAudioBackend&) = delete;
    PulseAudioBackend& operator=(const PulseAudioBackend&) = delete;

    std::string name() const override { return "pulse"; }

private:
    PulseAudioBackend() = default;
    bool Connect(int sampleRate, int bufferFrames, std::string& error);
    bool OpenStream(int sampleRate, int bufferFrames, std::string& error);
    void Close();
    static void OnWrite(pa_stream* stream, size_t bytes, void* self);
    void Write(size_t bytes);
    void MeasureLatency();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<float> block_;  // stream thread only
    // The server's latency at the blocks after the first few; their median is taken off.
    static constexpr size_t kLatencySkip = 8;
    std::array<double, 31> latencies_{};
    size_t blocks_ = 0;
};

}  // namespace engine::audio
