/*
 * Plays the game's music on one source and its effects and voices on two pools of sources, with
 * volumes and the loop flag kept in PlayerPrefs. Music requests replace one another through a
 * single fade routine, so a direct switch, a stop or a pause must cancel it first. Effects and
 * voices load a clip, take a source from their pool and play once over it. A separate routine
 * repeats a range of the music. Volume changes are saved first and then applied to the sources.
 */
#include "presentation/audio/AudioManager2.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/audio/AudioPrefsKeys.h"

namespace game {
using engine::AudioClip;
using engine::AudioSource;
using engine::PlayerPrefs;

// Nothing is cached: each read goes to the preferences, so a saved change is seen by the next
// call, even in the middle of a fade. The default counts only while the key has no value.
float AudioManager2::musicVolume() const { return PlayerPrefs::GetFloat(AudioPrefsKeys::musicVolumeKey, DEFAULT_MUSIC_VALUE); }
void AudioManager2::SetMusicVolume(float value) { PlayerPrefs::SetFloat(AudioPrefsKeys::musicVolumeKey, value); }
float AudioManager2::sfxVolume() const { return PlayerPrefs::GetFloat(AudioPrefsKeys::sfxVolumeKey, DEFAULT_VOLUME_VALUE); }
void AudioManager2::SetSfxVolume(float value) { PlayerPrefs::SetFloat(AudioPrefsKeys::sfxVolumeKey, value); }
float AudioManager2::voiceVolume() const { return PlayerPrefs::GetFloat(AudioPrefsKeys::voicesVolumeKey, DEFAULT_VOLUME_VALUE); }
void AudioManager2::SetVoiceVolume(float value) { PlayerPrefs::SetFloat(AudioPrefsKeys::voicesVolumeKey, value); }
float AudioManager2::AllSoundValue() const { return PlayerPrefs::GetFloat(AudioPrefsKeys::allSoundKey, 1.0f); }
void AudioManager2::SetAllSoundValue(float value) { PlayerPrefs::SetFloat(AudioPrefsKeys::allSoundKey, value); }

// The flag is stored as a float, where exactly 1 means looping. Music loops until a choice has
// been saved.
bool AudioManager2::bgmISLOOP() const {
    if (!PlayerPrefs::HasKey(AudioPrefsKeys::bgmIsLoopKey)) return true;
    return PlayerPrefs::GetFloat(AudioPrefsKeys::bgmIsLoopKey) == 1.0f;
}
void AudioManager2::SetBgmISLOOP(bool value) { PlayerPrefs::SetFloat(AudioPrefsKeys::bgmIsLoopKey, value ? 1.0f : 0.0f); }

void AudioManager2::Awake() {
    // False for a manager that is not the one kept; such a duplicate gets no music source added
    // below.
    bool kept = KeepFirstInstance();
    bgmSource = GetComponent<AudioSource>();
    // A manager made on demand has a bare object: give the music a source rather than none.
    if (!bgmSource && kept) bgmSource = gameObject()->AddComponent<AudioSource>();
    // Passing the saved values through the setters applies them to the sources and, on a first
    // run, writes the defaults into the preferences.
    ChangeBGMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    ChangeVoiceVolume(voiceVolume());
}

// The kind only matters when no folder is given, and then all three kinds share one folder. Folder
// and name are joined without a separator, so a caller's folder must end in its own: "a/" and "b"
// give "a/b".
std::shared_ptr<AudioClip> AudioManager2::LoadClip(AudioKind kind, const std::string& name, const std::string& folder) {
    std::string path = folder;
    if (path.empty()) {
        switch (kind) {
            case AudioKind::Background:
            case AudioKind::Voice:
            case AudioKind::SFX: path = AudioPrefsKeys::audioFolder; break;
        }
    }
    return engine::Resources::Load<AudioClip>(path + name);
}

void AudioManager2::StopBGM() {
    StopCoroutine(fadeRoutine);  // or the fade would start its clip again a moment later
    if (bgmSource) bgmSource->Stop();
}

void AudioManager2::PauseBGM() {
    // A fade left running would find the source not playing and start it again, undoing the pause.
    StopCoroutine(fadeRoutine);
    if (bgmSource) bgmSource->Pause();
}

std::shared_ptr<AudioClip> AudioManager2::GetBgmClip() const { return bgmSource ? bgmSource->clip() : nullptr; }

// A name that cannot be loaded leaves the current music as it is, with a warning; a clip that is
// found always comes in through the fade.
void AudioManager2::PlayBGMusic(const std::string& name) {
    auto clip = LoadClip(AudioKind::Background, name);
    if (clip)
        PlayBGMusic(clip, true);
    else
        engine::Debug::LogWarning("Not found BGMusic: " + name);
}

void AudioManager2::PlayBGMusic(const std::shared_ptr<AudioClip>& clip, bool fade) {
    if (!bgmSource) return;
    // Asking again for the piece that is already playing must not start it over.
    if (bgmSource->clip() == clip && bgmSource->isPlaying()) return;
    // One fade at a time, and none behind a direct switch: a fade left running would later put
    // its own clip back on the source.
    StopCoroutine(fadeRoutine);
    if (!fade) {
        bgmSource->SetClip(clip);
        // A null clip is allowed and simply leaves the source without music to start.
        if (clip) bgmSource->Play();
        ApplyMusicVolume(1.0f);
        bgmSource->loop = bgmISLOOP();
        return;
    }
    // The handle is kept so that a later switch, stop or pause can cancel this fade.
    fadeRoutine = StartCoroutine(FadeMusic(clip));
}

// The share scales the saved volume without changing it, so a fade never alters the player's
// setting. A setting of 0.5 at a share of 0.5 and a factor of 1 gives 0.25.
void AudioManager2::ApplyMusicVolume(float share) {
    if (bgmSource) bgmSource->volume = musicVolume() * share * bgmVolumeFactor;
}

engine::Routine AudioManager2::FadeMusic(std::shared_ptr<AudioClip> clip) {
    // Real frame time: the change of piece runs through slow motion and a paused game alike.
    if (bgmSource && bgmSource->clip()) {
        // The seconds left serve directly as the volume share: with 0.25 s to go, the old piece
        // plays at a quarter of its level. With no clip on the source this half is skipped.
        for (float d = kFadeSeconds; d > 0.0f; d -= engine::Time::unscaledDeltaTime) {
            ApplyMusicVolume(d);
            co_await engine::NextFrame();
        }
    }
    // The source may have been destroyed while the routine was suspended, so it is checked again
    // before the swap.
    if (!bgmSource) co_return;
    bgmSource->SetClip(clip);
    // A null clip means fading to silence: the old piece has gone down and nothing follows it.
    if (!clip) {
        bgmSource->Stop();
        co_return;
    }
    if (!bgmSource->isPlaying()) bgmSource->Play();
    for (float d = 0.0f; d < kFadeSeconds; d += engine::Time::unscaledDeltaTime) {
        ApplyMusicVolume(d);
        co_await engine::NextFrame();
    }
    // The last pass of the loop runs with a value below kFadeSeconds, so the full level has to be
    // set explicitly.
    ApplyMusicVolume(1.0f);
    if (bgmSource) bgmSource->loop = bgmISLOOP();
}

// Looks for an idle source first, then adds one while the pool is below its maximum, and only then
// takes a busy one. The volume argument is applied to a newly added source alone; PlayOnce sets it
// for each sound anyway.
engine::AudioSource* AudioManager2::TakeSource(std::vector<engine::Ref<AudioSource>>& pool, int max, float volume) {
    // Destroyed sources go first: the search below uses each entry unchecked, and dead ones would
    // use up room under the maximum.
    std::erase_if(pool, [](const engine::Ref<AudioSource>& s) { return !s; });
    for (auto& s : pool)
        if (!s->isPlaying()) return s.get();
    if (static_cast<int>(pool.size()) < max) {
        auto* created = gameObject()->AddComponent<AudioSource>();
        created->volume = volume;
        pool.emplace_back(created);
        return created;
    }
    // Full: the first source is cut off and reused. A pool with no room at all has nothing to give.
    if (pool.empty()) return nullptr;
    // The source keeps its place at the front. With a maximum of 2 and both busy, a third sound
    // cuts off the first source, and so does a fourth if both are still busy.
    pool.front()->Stop();
    return pool.front().get();
}

AudioSource* AudioManager2::GetAudioSourceSFX() { return TakeSource(audioSourcesSFX, maxSfxSources, sfxVolume()); }
AudioSource* AudioManager2::GetAudioSourceVoice() { return TakeSource(audioSourcesVoices, maxVoiceSources, voiceVolume()); }

namespace {

// Callers ask this before taking a source, so a missing clip never cuts off a sound that is
// playing.
bool Found(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) engine::Debug::LogWarning("Not found");
    return clip != nullptr;
}

// Once, over whatever else the source is playing.
void PlayOnce(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volume) {
    // A pool without any room hands out no source; the sound is then skipped.
    if (!source) return;
    source->volume = volume;
    source->PlayOneShot(clip);
}

}  // namespace

// A volume of 0 or less stands for the saved effects volume, so it does not silence the sound. A
// positive value applies to this play without being saved.
void AudioManager2::PlaySFX(const std::string& name, const std::string& folder, float volume) {
    auto clip = LoadClip(AudioKind::SFX, name, folder);
    if (Found(clip)) PlayOnce(GetAudioSourceSFX(), clip, volume > 0.0f ? volume : sfxVolume());
}

void AudioManager2::PlaySFX(const std::shared_ptr<AudioClip>& clip, const std::string& /*folder*/) {
    if (Found(clip)) PlayOnce(GetAudioSourceSFX(), clip, sfxVolume());
}

void AudioManager2::PlayVoiceClip(const std::string& name) {
    auto clip = LoadClip(AudioKind::Voice, name);
    if (Found(clip)) PlayOnce(GetAudioSourceVoice(), clip, voiceVolume());
}

void AudioManager2::ChangeBGMusicVolume(float volume) {
    // Saving has to come first, because ApplyMusicVolume reads the level back from the
    // preferences.
    SetMusicVolume(volume);
    ApplyMusicVolume(1.0f);
}

// Pooled sources are updated at once, including those in the middle of a sound; sources added
// later start from the saved value.
void AudioManager2::ChangeSFXVolume(float volume) {
    SetSfxVolume(volume);
    for (auto& s : audioSourcesSFX)
        if (s) s->volume = sfxVolume();
}

void AudioManager2::ChangeVoiceVolume(float volume) {
    SetVoiceVolume(volume);
    for (auto& s : audioSourcesVoices)
        if (s) s->volume = voiceVolume();
}

// Overwrites the three separate settings with one value, so their earlier balance is not kept.
void AudioManager2::ChangeMasterVolume(float volume) {
    ChangeBGMusicVolume(volume);
    ChangeSFXVolume(volume);
    ChangeVoiceVolume(volume);
}

// Switching on restores the default level, not the one in use before switching off.
void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0.0f); }
void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0.0f); }

void AudioManager2::Mute(bool on) {
    if (on) {
        ChangeBGMusicVolume(0.0f);
        ChangeSFXVolume(0.0f);
        ChangeVoiceVolume(0.0f);
    } else {
        ChangeBGMusicVolume(musicVolume());
        ChangeSFXVolume(sfxVolume());
        ChangeVoiceVolume(voiceVolume());
    }
}

// Exact comparison works because switching off stores a literal 0. Three volumes set to 0 one by
// one count as muted too.
bool AudioManager2::IsMute() { return musicVolume() == 0.0f && sfxVolume() == 0.0f && voiceVolume() == 0.0f; }

void AudioManager2::SetBGMLoop(bool loop) {
    SetBgmISLOOP(loop);
    if (bgmSource) bgmSource->loop = loop;
}

void AudioManager2::SetBGMLoop(bool loop, float start, float end) {
    // An empty or reversed range would give LoopRange no time to wait, so it is refused before
    // anything changes.
    if (start >= end) {
        engine::Debug::LogError("Loop end time must be bigger than loop start time");
        return;
    }
    if (start < 0.0f || end < 0.0f) {
        engine::Debug::LogError("Loop time must be bigger than 0");
        return;
    }
    // A range reaching past the clip is only logged; the loop still starts. The length can be
    // checked only while a clip is playing.
    if (bgmSource && bgmSource->isPlaying() && bgmSource->clip()) {
        float length = bgmSource->clip()->length();
        if (length < start || end > length)
            engine::Debug::LogError("Loop range " + std::to_string(start) + "-" + std::to_string(end) +
                                    " s reaches beyond the music's " + std::to_string(length) + " s");
    }
    // Two range loops would both move the play position, so the earlier one ends first.
    StopCoroutine(loopRoutine);
    loopRoutine = StartCoroutine(LoopRange(loop, start, end));
}

engine::Routine AudioManager2::LoopRange(bool loop, float start, float end) {
    if (!bgmSource || !bgmSource->isPlaying()) co_return;
    if (start == 0.0f && end == 0.0f) {
        bgmSource->SetTime(0.0f);
    } else {
        // Saved because the decision after the wait reads the setting again: switching looping off
        // during a pass ends the music when that pass is over.
        SetBgmISLOOP(loop);
        bgmSource->SetTime(start);
        // A range from 10 to 25 waits 15 seconds, counted from the jump to its start.
        co_await engine::Wait(end - start);
        if (!bgmSource) co_return;
        // The wait has brought the music to the end of the range: the next pass starts over at
        // `start`, or the music ends here.
        if (bgmISLOOP()) {
            // Each pass is a new routine. Storing its handle lets the next SetBGMLoop call stop
            // the pass that is really running.
            loopRoutine = StartCoroutine(LoopRange(loop, start, end));
        } else {
            bgmSource->Stop();
            // Without a clip the last line of this routine cannot start the music again.
            bgmSource->SetClip(nullptr);
        }
    }
    bgmSource->loop = bgmISLOOP();
    if (bgmSource->clip() && !bgmSource->isPlaying()) bgmSource->Play();
}

}  // namespace game
