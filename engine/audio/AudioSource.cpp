/*
 * Turns calls on the component into voices run by AudioSystem, of which it keeps only the ids: one
 * for the clip, a list for one-shots. A voice can end by itself at any time, so Settle drops dead
 * ids before code relies on them. With no clip voice, the position comes from ended_ and
 * startFrame_ instead, and both must be reset whenever a new voice starts or the source stops.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
using Voice = AudioSystem::VoiceStatus;
}

// Voice ids and playback state keep their defaults here; a copied id would let the copy's
// destructor stop the original's sound.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      outputAudioMixerGroup(o.outputAudioMixerGroup),
      clip_(o.clip_) {}

// Voice id 0 is never handed out, so stopping it does nothing.
AudioSource::~AudioSource() {
    AudioSystem::StopVoice(voice_);
    for (uint32_t v : oneShots_) AudioSystem::StopVoice(v);
}

// The group gain is applied after the clamp, so the clamp alone does not bound the result. A NaN
// or infinite volume is silent.
float AudioSource::EffectiveGain() const {
    if (mute) return 0.0f;
    float gain = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->Gain();
    return gain;
}

float AudioSource::EffectivePitch() const { return std::isfinite(pitch) ? std::clamp(pitch, 0.0f, kMaxPitch) : 1.0f; }

// One flag covers all messages: a source logs its first warning and no other.
void AudioSource::WarnOnce(const char* what) const {
    if (warned_) return;
    warned_ = true;
    std::string owner = gameObject() ? gameObject()->name : std::string("?");
    Debug::LogWarning(std::string("AudioSource on '") + owner + "': " + what);
}

void AudioSource::Settle() const {
    // Without the test for 0, a source that never played would also read Gone and be marked as
    // ended.
    if (voice_ != 0 && AudioSystem::Status(voice_).state == Voice::State::Gone) {
        voice_ = 0;
        ended_ = true;
    }
    std::erase_if(oneShots_, [](uint32_t v) { return AudioSystem::Status(v).state == Voice::State::Gone; });
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    AudioSystem::StopVoice(voice_);
    voice_ = 0;
    ended_ = false;
    paused_ = false;
    startFrame_ = 0;
    clip_ = std::move(clip);
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& clip, const char* noClip) const {
    if (!clip || !clip->loaded()) {
        WarnOnce(noClip);
        return false;
    }
    if (!isActiveAndEnabled()) {
        WarnOnce("a disabled source cannot play");
        return false;
    }
    Settle();
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "there is no clip to play")) return;
    if (paused_) {
        UnPause();
        // When only one-shots were paused, voice_ is 0 here and the clip still has to be started.
        if (voice_ != 0) return;
    }
    // A set position counts only while no clip voice exists: SetTimeSamples(22050) on a stopped
    // source, then Play, starts at frame 22050, but Play on a sounding clip starts at 0.
    double start = voice_ == 0 && !ended_ ? startFrame_ : 0.0;
    AudioSystem::StopVoice(voice_);
    voice_ = AudioSystem::StartVoice(*this, clip_->pcmAt(AudioSystem::sampleRate()), start, false, 1.0f);
    ended_ = false;
    startFrame_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot was given no clip")) return;
    // There is no upper limit: a scale of 2 doubles the source's gain.
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    uint32_t v = AudioSystem::StartVoice(*this, clip->pcmAt(AudioSystem::sampleRate()), 0.0, true, scale);
    if (v != 0) oneShots_.push_back(v);
}

void AudioSource::Pause() {
    Settle();
    // With nothing sounding, paused_ stays false, so the next Play starts the clip instead of
    // resuming.
    if (voice_ == 0 && oneShots_.empty()) return;
    AudioSystem::PauseVoice(voice_, true);
    for (uint32_t v : oneShots_) AudioSystem::PauseVoice(v, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem::PauseVoice(voice_, false);
    for (uint32_t v : oneShots_) AudioSystem::PauseVoice(v, false);
}

void AudioSource::Stop() {
    AudioSystem::StopVoice(voice_);
    for (uint32_t v : oneShots_) AudioSystem::StopVoice(v);
    voice_ = 0;
    oneShots_.clear();
    ended_ = false;
    paused_ = false;
    startFrame_ = 0;
}

bool AudioSource::isPlaying() const {
    Settle();
    if (voice_ != 0 && AudioSystem::Status(voice_).state == Voice::State::Playing) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](uint32_t v) { return AudioSystem::Status(v).state == Voice::State::Playing; });
}

double AudioSource::PositionFrames() const {
    if (!clip_) return 0.0;
    Settle();
    if (voice_ != 0) return AudioSystem::Status(voice_).frames;
    if (ended_) return clip_->samples();
    return startFrame_;
}

float AudioSource::time() const {
    if (!clip_ || clip_->frequency() <= 0) return 0.0f;
    return static_cast<float>(PositionFrames() / clip_->frequency());
}

int AudioSource::timeSamples() const { return static_cast<int>(PositionFrames()); }

void AudioSource::SeekFrames(double frames) {
    if (!clip_) return;
    frames = std::isfinite(frames) ? std::clamp(frames, 0.0, static_cast<double>(clip_->samples())) : 0.0;
    Settle();
    if (voice_ != 0) {
        AudioSystem::SeekVoice(voice_, frames);
    } else {
        startFrame_ = frames;
        // Clearing this makes the position read startFrame_ again, not the clip's length.
        ended_ = false;
    }
}

void AudioSource::SetTime(float seconds) {
    if (clip_) SeekFrames(static_cast<double>(seconds) * clip_->frequency());
}

void AudioSource::SetTimeSamples(int samples) { SeekFrames(samples); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
