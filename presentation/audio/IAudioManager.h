#pragma once
// What screens ask of the game-wide audio manager.

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

enum class AudioKind { Background = 0, Voice = 1, SFX = 2 };

class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual void StopBGM() = 0;
    virtual void PauseBGM() = 0;
    virtual void Mute(bool on) = 0;
    virtual void MusicOn(bool on) = 0;
    virtual void EffectOn(bool on) = 0;
    virtual void PlaySFX(const std::string& name, const std::string& folder, float volume) = 0;
    virtual void PlayBGMusic(const std::string& name) = 0;
    virtual void SetBGMLoop(bool loop) = 0;
    virtual void SetAudioSourceSFXMax(int count) = 0;
    virtual void SetAudioSourceVoiceMax(int count) = 0;
    virtual void PlayVoiceClip(const std::string& name) = 0;
    virtual void ChangeMasterVolume(float volume) = 0;
    virtual void ChangeBGMusicVolume(float volume) = 0;
    virtual void ChangeSFXVolume(float volume) = 0;
    virtual void ChangeVoiceVolume(float volume) = 0;
    virtual bool IsMute() = 0;
    // A free source of the pool, for immediate use (hold it across frames only as a Ref).
    virtual engine::AudioSource* GetAudioSourceVoice() = 0;
    virtual engine::AudioSource* GetAudioSourceSFX() = 0;
};

}  // namespace game
