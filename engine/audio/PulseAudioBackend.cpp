/*
 * Plays the mixer through a PulseAudio stream whose callbacks run on the library's mainloop
 * thread. Open goes through Connect and OpenStream, which wait under the loop's lock until the
 * context, then the stream, is ready. Write requests from the server are answered in whole mixed
 * blocks, and the latency sampled along the way is handed once, as a median, to the playback
 * clock. Close stops the thread before releasing what the callbacks use.
 */
#include "engine/audio/PulseAudioBackend.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::audio {
namespace {

// Wakes the wait loops in Connect and OpenStream, which then look at the state again.
void Signal(void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }
void SignalContext(pa_context*, void* loop) { Signal(loop); }
void SignalStream(pa_stream*, void* loop) { Signal(loop); }

}  // namespace

bool PulseAudioBackend::Wanted() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return !driver || !*driver || std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pulse") == 0;
}

std::unique_ptr<PulseAudioBackend> PulseAudioBackend::Open(int sampleRate, int bufferFrames, std::string* error) {
    std::unique_ptr<PulseAudioBackend> backend(new PulseAudioBackend());
    std::string why;
    // On failure the half-built backend is destroyed on return, and Close releases only the
    // handles that were created.
    bool ok = backend->Connect(sampleRate, bufferFrames, why);
    if (ok) return backend;
    if (error) *error = why;
    return nullptr;
}

bool PulseAudioBackend::Connect(int sampleRate, int bufferFrames, std::string& error) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        error = "no PulseAudio main loop";
        return false;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "tapline");
    if (!context_) {
        error = "no PulseAudio context";
        return false;
    }
    pa_context_set_state_callback(context_, &SignalContext, loop_);
    // Never start a server of our own: without one, SDL picks the driver.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || pa_threaded_mainloop_start(loop_) < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    // The state is checked with the lock held, and the wait gives the lock up only while sleeping,
    // so a change between check and wait cannot be missed. A failed or terminated context also
    // ends the loop.
    pa_threaded_mainloop_lock(loop_);
    pa_context_state_t state;
    while ((state = pa_context_get_state(context_)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
        pa_threaded_mainloop_wait(loop_);
    const bool ok = state == PA_CONTEXT_READY ? OpenStream(sampleRate, bufferFrames, error)
                                              : (error = pa_strerror(pa_context_errno(context_)), false);
    pa_threaded_mainloop_unlock(loop_);
    return ok;
}

bool PulseAudioBackend::OpenStream(int sampleRate, int bufferFrames, std::string& error) {
    const int frames = std::clamp(bufferFrames, 64, 8192);
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(sampleRate), 2};
    stream_ = pa_stream_new(context_, "tapline", &spec, nullptr);
    if (!stream_) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    // Sized before the write callback is installed: with an empty block, the loop in Write would
    // subtract zero bytes and never end.
    block_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    // Until the server has been asked, one block queued ahead of the one being mixed.
    Configure("pulseaudio", sampleRate, frames, frames);
    pa_stream_set_state_callback(stream_, &SignalStream, loop_);
    pa_stream_set_write_callback(stream_, &PulseAudioBackend::OnWrite, this);
    // Two blocks in all, asked for one whole block at a time.
    const auto blockBytes = static_cast<uint32_t>(block_.size() * sizeof(float));
    // For 512 frames a block is 512 * 2 * 4 = 4096 bytes, so tlength is 8192 and minreq 4096. A
    // field of -1 leaves the choice to the server.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = 2 * blockBytes;
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = blockBytes;
    attr.fragsize = static_cast<uint32_t>(-1);
    // The two timing flags keep latency figures coming and interpolate between them, which
    // MeasureLatency relies on.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    pa_stream_state_t state;
    // Connect already holds the loop lock here, as this wait requires.
    while ((state = pa_stream_get_state(stream_)) != PA_STREAM_READY && PA_STREAM_IS_GOOD(state))
        pa_threaded_mainloop_wait(loop_);
    if (state != PA_STREAM_READY) {
        error = pa_strerror(pa_context_errno(context_));
        return false;
    }
    return true;
}

PulseAudioBackend::~PulseAudioBackend() { Close(); }

void PulseAudioBackend::Close() {
    // Must be called without the loop lock, since it joins the thread. After it no callback can
    // run, so the rest is released without locking.
    if (loop_) pa_threaded_mainloop_stop(loop_);  // waits for a write that is running
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

void PulseAudioBackend::OnWrite(pa_stream*, size_t bytes, void* self) { static_cast<PulseAudioBackend*>(self)->Write(bytes); }

void PulseAudioBackend::Write(size_t bytes) {
    // What is asked for beyond whole blocks stays asked for and comes with the next request.
    const size_t blockBytes = block_.size() * sizeof(float);
    // A request for 10000 bytes with 4096-byte blocks writes two blocks and leaves 1808.
    for (; bytes >= blockBytes; bytes -= blockBytes) {
        MeasureLatency();
        MixBlock(block_.data(), bufferFrames());
        pa_stream_write(stream_, block_.data(), blockBytes, nullptr, 0, PA_SEEK_RELATIVE);
    }
}

void PulseAudioBackend::MeasureLatency() {
    // The first blocks fill the buffer before the stream plays; the server's timing of those says
    // little. Its figures come from timing updates between blocks, so the median of a few dozen.
    const size_t index = blocks_++;
    // Blocks 0 to 7 are skipped, 8 to 38 fill the 31 slots, and later ones return here.
    if (index < kLatencySkip || index >= kLatencySkip + latencies_.size()) return;
    pa_usec_t usec = 0;
    int negative = 0;
    const bool known = pa_stream_get_latency(stream_, &usec, &negative) == 0 && !negative;
    // Microseconds become frames: 10000 at 44100 is 441. A failed or negative reading is stored as
    // -1 and dropped below.
    latencies_[index - kLatencySkip] = known ? static_cast<double>(usec) * 1e-6 * sampleRate() : -1;
    if (index + 1 < kLatencySkip + latencies_.size()) return;
    auto end = std::remove(latencies_.begin(), latencies_.end(), -1.0);
    // Without one usable reading, the latency given to Configure stands.
    if (end == latencies_.begin()) return;
    // With 31 readings this is index 15, the true median; an even count takes the upper of the
    // middle two.
    auto middle = latencies_.begin() + (end - latencies_.begin()) / 2;
    std::nth_element(latencies_.begin(), middle, end);
    SetLatencyFrames(*middle);
}

}  // namespace engine::audio
