#pragma once
// A component that plays sound: one clip (Play, Pause, UnPause, Stop, seek through `time`) and
// any number of fire-and-forget one-shots on top of it.
//
// Playback rules:
// - Play restarts the clip from the start when it is playing, resumes it when paused, and starts
//   it from the position set through SetTime (0 after Stop or after the clip's natural end).
// - At the natural end of a clip that does not loop, time() stays at the length and isPlaying()
//   turns false.
// - isPlaying() is true while the clip or any one-shot sounds; Pause and Stop act on all of them.
// - Seeks are clamped to [0, length]. pitch is a playback rate (varispeed: it changes speed and
//   pitch together), clamped to [0, kMaxPitch] (three octaves up); 0 holds the position. volume is clamped to [0, 1].
// - Field changes (volume, pitch, loop, mute, output group) reach the mixer at the end of the
//   frame, in the same batch as that frame's Play/Pause/Stop/seeks, so sources changed together
//   change on the same sample.
// - Disabling or destroying the component stops its sounds; with playOnAwake and a clip, it
//   starts playing when it is enabled.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);  // the authored settings; nothing that is sounding
    ~AudioSource() override;

    float volume = 1.0f;
    static constexpr float kMaxPitch = 8.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops what the source was playing (its one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Play position of the clip in seconds (0 without a clip) and in sample frames.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Engine side: the loudness the mixer applies (volume, mute and the output group chain).
    float EffectiveGain() const;
    float EffectivePitch() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Notices that the clip ended by itself since the last look.
    void Settle() const;
    double PositionFrames() const;
    void SeekFrames(double frames);
    void WarnOnce(const char* what) const;
    bool CanPlay(const std::shared_ptr<AudioClip>& clip, const char* noClip) const;

    std::shared_ptr<AudioClip> clip_;
    mutable uint32_t voice_ = 0;  // the clip's voice; 0 when stopped
    mutable std::vector<uint32_t> oneShots_;
    mutable bool ended_ = false;  // reached its natural end: time reads the length
    double startFrame_ = 0;       // where the next Play starts when stopped
    bool paused_ = false;
    mutable bool warned_ = false;
};

}  // namespace engine
