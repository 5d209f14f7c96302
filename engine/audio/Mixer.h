#pragma once
// The real-time core: voices over decoded PCM, mixed into interleaved stereo float blocks.
//
// It knows nothing of components or threads. A backend applies a batch of commands at the start
// of a block, renders the block, then reads the voices' positions. Everything in one batch acts
// on the same sample, which is how the two tracks of a song start, pause, seek and change speed
// together. Positions are 32.32 fixed point frames, so advancing without mixing (the null
// backend) and mixing reach exactly the same place.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDecoding.h"

namespace engine::audio {

using FixedPos = uint64_t;  // frames << 32 | fraction
constexpr int kFixedShift = 32;
constexpr FixedPos kFixedOne = FixedPos{1} << kFixedShift;
inline FixedPos ToFixed(double frames) { return frames <= 0 ? 0 : static_cast<FixedPos>(frames * static_cast<double>(kFixedOne)); }
inline double FromFixed(FixedPos p) { return static_cast<double>(p) / static_cast<double>(kFixedOne); }

struct MixCommand {
    enum class Kind : uint8_t { Start, Stop, Pause, Resume, Seek, SetGain, SetPitch, SetLoop };
    Kind kind = Kind::Start;
    uint32_t voice = 0;
    const PcmBuffer* pcm = nullptr;  // Start; the caller keeps it alive until the voice is gone
    FixedPos position = 0;           // Start, Seek
    float gain = 1.0f;               // Start, SetGain
    float pitch = 1.0f;              // Start, SetPitch
    bool loop = false;               // Start, SetLoop
    bool paused = false;             // Start
};

// Where a voice stood over the last block: at its start (after that block's commands) and how far
// it moved per output frame. Looping voices count their passes so time can be read unwrapped.
struct VoiceState {
    uint32_t voice = 0;
    FixedPos start = 0;      // position at the start of the last block
    FixedPos now = 0;        // position after it (and after any command since)
    FixedPos step = 0;       // per output frame (0 while paused)
    uint32_t passes = 0;     // completed loops at the start of the last block
    uint32_t passesNow = 0;  // and now
    FixedPos length = 0;
    bool paused = false;
    bool loop = false;
};

class Mixer {
public:
    explicit Mixer(size_t reserveVoices = 128);

    void Apply(const MixCommand* commands, size_t count);
    void Apply(const std::vector<MixCommand>& commands) { Apply(commands.data(), commands.size()); }
    // Renders `frames` stereo frames into `out` (overwritten), or only advances when `out` is null.
    // Voices that reach their end without looping are removed.
    void Render(float* out, int frames);
    // The voices as they stood at the start of the last Render (or now, before any Render).
    void Snapshot(std::vector<VoiceState>& out) const;

    size_t voiceCount() const { return voices_.size(); }
    bool Has(uint32_t voice) const;
    uint64_t renderedFrames() const { return rendered_; }

private:
    struct Voice {
        uint32_t id = 0;
        const PcmBuffer* pcm = nullptr;
        FixedPos pos = 0;
        FixedPos step = kFixedOne;
        FixedPos blockStart = 0;
        uint32_t passes = 0;
        uint32_t blockPasses = 0;
        float gain = 1.0f;
        float gainNow = 1.0f;  // ramps to `gain` over a block, so volume changes do not click
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    Voice* Find(uint32_t id);
    static FixedPos Length(const Voice& v) { return static_cast<FixedPos>(v.pcm->frames()) << kFixedShift; }
    static FixedPos StepFor(float pitch);
    // Mixes (or only advances) one voice; answers false when it ended.
    bool RenderVoice(Voice& v, float* out, int frames);

    std::vector<Voice> voices_;
    uint64_t rendered_ = 0;
};

}  // namespace engine::audio
