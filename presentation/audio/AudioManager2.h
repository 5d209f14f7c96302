#pragma once
// Everything that is not the song itself: menu and intro music on one source with a short fade
// between pieces, and effects and voice clips on two small pools of sources. Three volumes
// (music, effects, voices) live in the preferences; clips are loaded from resources by name.

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/IAudioManager.h"

namespace game {

class AudioManager2 : public SingletonComponent<AudioManager2>, public IAudioManager {
public:
    static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;  // effects and voices
    static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Ref<engine::AudioSource> bgmSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcesSFX;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcesVoices;
    float bgmVolumeFactor = 1.0f;
    engine::Coroutine loopRoutine;
    int maxSfxSources = 6;
    int maxVoiceSources = 6;
    engine::Coroutine fadeRoutine;  // the music fade still running, if any

    // Stored settings; each read goes to the preferences.
    float musicVolume() const;
    void SetMusicVolume(float value);
    float sfxVolume() const;
    void SetSfxVolume(float value);
    float voiceVolume() const;
    void SetVoiceVolume(float value);
    bool bgmISLOOP() const;
    void SetBgmISLOOP(bool value);
    float AllSoundValue() const;
    void SetAllSoundValue(float value);

    void Awake() override;

    void StopBGM() override;
    void PauseBGM() override;
    std::shared_ptr<engine::AudioClip> GetBgmClip() const;
    void PlayBGMusic(const std::string& name) override;
    void PlayBGMusic(const std::shared_ptr<engine::AudioClip>& clip, bool fade);
    void PlaySFX(const std::string& name, const std::string& folder, float volume) override;
    void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, const std::string& folder);
    void PlayVoiceClip(const std::string& name) override;

    void ChangeMasterVolume(float volume) override;
    void ChangeBGMusicVolume(float volume) override;
    void ChangeSFXVolume(float volume) override;
    void ChangeVoiceVolume(float volume) override;
    void MusicOn(bool on) override;
    void EffectOn(bool on) override;
    void Mute(bool on) override;
    bool IsMute() override;

    void SetBGMLoop(bool loop) override;
    // Plays the music between start and end (seconds), again and again when loop is set.
    void SetBGMLoop(bool loop, float start, float end);
    void SetAudioSourceSFXMax(int count) override { maxSfxSources = count; }
    void SetAudioSourceVoiceMax(int count) override { maxVoiceSources = count; }
    engine::AudioSource* GetAudioSourceSFX() override;
    engine::AudioSource* GetAudioSourceVoice() override;

    // The clip at folder + name among the resources; an empty folder means the kind's folder.
    static std::shared_ptr<engine::AudioClip> LoadClip(AudioKind kind, const std::string& name, const std::string& folder = "");

private:
    engine::AudioSource* TakeSource(std::vector<engine::Ref<engine::AudioSource>>& pool, int max, float volume);
    void ApplyMusicVolume(float share);
    engine::Routine FadeMusic(std::shared_ptr<engine::AudioClip> clip);
    engine::Routine LoopRange(bool loop, float start, float end);
};

}  // namespace game
