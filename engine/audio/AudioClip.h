#pragma once
// A sound asset: decoded float PCM at the output device's rate (converted once, when loaded).
// Clips are shared assets: components hold them through std::shared_ptr, and a clip is an engine
// Object so that content can pass one as an operation argument.
//
// Loading: Resources::Load<AudioClip>("Audio/confirmMenu") finds "confirmMenu.mp3" or ".wav" under
// the resources folder; LoadFile reads any path (the persistent data folder, for instance);
// LoadFileAsync decodes on a worker thread and completes on a later frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"
#include "engine/audio/AudioDecoding.h"

namespace engine {

class AudioClip;

class AudioClipRequest final : public AsyncOperation {
public:
    std::shared_ptr<AudioClip> clip;  // null when the file was missing or could not be decoded
    std::string error;                // why; a missing file sets it at once, before completion
    bool isError() const { return !error.empty(); }
};

class AudioClip final : public Object, public std::enable_shared_from_this<AudioClip> {
public:
    std::string name;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Length in sample frames, and in seconds.
    int samples() const { return static_cast<int>(frames_); }
    float length() const { return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f; }
    bool loaded() const { return pcm_ != nullptr; }
    // Frees the samples; sources still playing the clip finish it first. Length stays readable.
    void UnloadAudioData() { pcm_.reset(); }

    // Makes a clip from samples (converted to the output rate when they are at another one).
    static std::shared_ptr<AudioClip> Create(std::string name, audio::PcmBuffer pcm);
    // Decodes a file at any path; logs an error and answers null when it cannot.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);
    static std::shared_ptr<AudioClipRequest> LoadFileAsync(const std::filesystem::path& path);
    // Loader of Resources::Load<AudioClip>: ".mp3" then ".wav". A file that fails to decode is
    // logged once per path.
    static void RegisterResourceLoader();

    // Engine side: a decode that yielded less than its file promised is played as far as it
    // goes, with a warning naming the clip (`what`: "file <path>" or "resource <path>").
    static void WarnIfCutShort(const std::string& what, const audio::DecodeResult& result);
    // Engine side: the samples at `rate`, converted once if the output rate changed since loading.
    std::shared_ptr<const audio::PcmBuffer> pcmAt(int rate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    AudioClip() = default;
    std::shared_ptr<const audio::PcmBuffer> pcm_;
    int64_t frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
};

}  // namespace engine
