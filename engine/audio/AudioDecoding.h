#pragma once
// Turning audio files into float PCM: mp3 through libmpg123 (gapless, so a LAME-tagged file comes
// out sample-exact), WAV through our own RIFF reader, and a resampler that brings any rate to the
// output device's rate once, at load time, so the mixer never converts while it plays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Interleaved float samples in [-1, 1]; one or two channels (more are folded to stereo).
struct PcmBuffer {
    std::vector<float> samples;
    int channels = 0;
    int sampleRate = 0;
    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

struct DecodeResult {
    std::optional<PcmBuffer> pcm;
    std::string error;    // set when pcm is empty
    std::string warning;  // set when pcm holds less than the file promised (a cut-short download)
};

// Decodes a whole file by its extension (".mp3" or ".wav", any letter case). With a target rate
// above 0 the result is resampled to it.
DecodeResult DecodeFile(const std::filesystem::path& path, int targetRate);
DecodeResult DecodeMp3File(const std::filesystem::path& path);
DecodeResult DecodeWav(std::string_view bytes);

// Cubic (Catmull-Rom) resampling; the length becomes round(frames x target / source). More than
// two channels are folded to stereo first.
PcmBuffer Resample(const PcmBuffer& in, int targetRate);
// More than two channels keep the first two; the result has one or two channels.
void FoldToStereo(PcmBuffer& pcm);

}  // namespace engine::audio
