/*
 * Turns sound files and raw samples into clips that hold one read-only sample buffer. The file
 * loaders decode at the output rate and pass the result to Create, which brings a buffer to at
 * most two channels at that rate before the clip exists. pcmAt gives out the samples and absorbs a
 * later change of output rate.
 */
#include "engine/audio/AudioClip.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace fs = std::filesystem;

// Folding goes first so that resampling works on at most two channels. Samples already decoded at
// the output rate pass through both steps unchanged.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, audio::PcmBuffer pcm) {
    audio::FoldToStereo(pcm);
    const int rate = AudioSystem::sampleRate();
    if (pcm.sampleRate != rate && pcm.frames() > 0) pcm = audio::Resample(pcm, rate);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->frames_ = pcm.frames();
    clip->channels_ = pcm.channels;
    clip->frequency_ = pcm.sampleRate;
    clip->pcm_ = std::make_shared<const audio::PcmBuffer>(std::move(pcm));
    return clip;
}

// Swaps in a new buffer and leaves the old one untouched, so a holder of the earlier pointer keeps
// valid samples at the earlier rate. samples() and frequency() change with the swap. Answers null
// after UnloadAudioData.
std::shared_ptr<const audio::PcmBuffer> AudioClip::pcmAt(int rate) {
    if (pcm_ && pcm_->sampleRate != rate && rate > 0) {
        auto converted = std::make_shared<const audio::PcmBuffer>(audio::Resample(*pcm_, rate));
        frames_ = converted->frames();
        frequency_ = rate;
        pcm_ = std::move(converted);
    }
    return pcm_;
}

void AudioClip::WarnIfCutShort(const std::string& what, const audio::DecodeResult& result) {
    if (result.pcm && !result.warning.empty())
        Debug::LogWarning("Audio " + what + " plays only what could be decoded: " + result.warning);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const fs::path& path) {
    auto result = audio::DecodeFile(path, AudioSystem::sampleRate());
    if (!result.pcm) {
        Debug::LogError("Audio file " + path.string() + " could not be loaded: " + result.error);
        return nullptr;
    }
    WarnIfCutShort("file " + path.string(), result);
    return Create(path.stem().string(), std::move(*result.pcm));
}

std::shared_ptr<AudioClipRequest> AudioClip::LoadFileAsync(const fs::path& path) {
    auto request = std::make_shared<AudioClipRequest>();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) request->error = "file not found: " + path.string();
    AudioSystem::QueueDecode(request, path);
    return request;
}

void AudioClip::RegisterResourceLoader() {
    // Held by shared_ptr so that the set outlives this call and remembers failed paths between
    // loads.
    auto failed = std::make_shared<std::set<std::string>>();
    Resources::RegisterLoader<AudioClip>([failed](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto file = Resources::FindFile(path, {".mp3", ".wav", ""});
        if (!file) return nullptr;
        auto result = audio::DecodeFile(*file, AudioSystem::sampleRate());
        if (!result.pcm) {
            if (failed->insert(path).second)
                Debug::LogError("Audio resource " + path + " could not be decoded: " + result.error);
            return nullptr;
        }
        WarnIfCutShort("resource " + path, result);
        size_t slash = path.rfind('/');
        return Create(slash == std::string::npos ? path : path.substr(slash + 1), std::move(*result.pcm));
    });
}

}  // namespace engine
