// The game-wide audio manager and the menus' sound manager: stored volumes, effect pools, the
// music fade, loop ranges, and the blip sequence.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/audio/AudioPrefsKeys.h"
#include "presentation/audio/SoundManager.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::AudioManager2;
using game::AudioPrefsKeys;
using testing_support::MakeToneClip;

namespace {

class AudioManagerTest : public testing_support::EngineTest {
protected:
    // As the first scene places it: an object with the manager and its music source.
    AudioManager2* PlaceManager() {
        // The object has an AudioSource of its own, so the manager can take that one as bgmSource
        // instead of adding another. The test that goes through Instance covers an object without
        // one.
        ConstructionScope scope;
        GameObject* go = GameObject::Create("AudioManager");
        go->AddComponent<AudioSource>();
        return go->AddComponent<AudioManager2>();
    }
};

}  // namespace

TEST_F(AudioManagerTest, DefaultsWithoutStoredPreferences) {
    AudioManager2* m = PlaceManager();
    EXPECT_FLOAT_EQ(m->musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(m->sfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(m->voiceVolume(), 0.5f);
    EXPECT_TRUE(m->bgmISLOOP());
    EXPECT_FLOAT_EQ(m->AllSoundValue(), 1.0f);
    ASSERT_TRUE(m->bgmSource);
    EXPECT_EQ(m->bgmSource.get(), m->GetComponent<AudioSource>()) << "the source on the manager's object";
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);

    // The loop switch is stored as a float and only 1 counts as on; 0.5 is off, not rounded up or
    // taken as merely non-zero.
    const struct {
        float stored;
        bool loops;
    } loops[] = {{1.0f, true}, {0.0f, false}, {0.5f, false}};
    for (auto c : loops) {
        // The preference is changed behind the manager's back, so this also shows that bgmISLOOP
        // reads the stored value each time and keeps no copy.
        PlayerPrefs::SetFloat(AudioPrefsKeys::bgmIsLoopKey, c.stored);
        EXPECT_EQ(m->bgmISLOOP(), c.loops) << c.stored;
    }
    m->SetBGMLoop(true);
    // The key is spelled out here rather than taken from AudioPrefsKeys, so a change to the
    // constant, which would orphan settings already stored, fails the test.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM_ISLOOP_KEY"), 1.0f);
    EXPECT_TRUE(m->bgmSource->loop);
}

TEST_F(AudioManagerTest, StoredVolumesApplyWhenCreatedAndTheSingletonPathAddsASource) {
    // Must come before the first Instance call, since the stored level is applied when the manager
    // is created.
    PlayerPrefs::SetFloat("MUSIC_VOLUME_KEY", 0.8f);
    AudioManager2* m = AudioManager2::Instance();
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->bgmSource) << "a manager made on demand still has a music source";
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.8f);
    m->bgmVolumeFactor = 0.5f;
    m->ChangeBGMusicVolume(0.6f);
    // 0.6 times the factor 0.5 gives 0.3 on the source, while the preference keeps the plain 0.6.
    // Storing the product would shrink the level again at each change.
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MUSIC_VOLUME_KEY"), 0.6f);
}

TEST_F(AudioManagerTest, EffectsByNameFromTheAudioFolder) {
    AudioManager2* m = PlaceManager();
    m->PlaySFX("confirmMenu", "", -1.0f);
    ASSERT_EQ(m->audioSourcesSFX.size(), 1u);
    AudioSource* first = m->audioSourcesSFX[0].get();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->volume, 0.5f) << "-1 means the stored effects volume";

    m->PlaySFX("missnote1", "", 0.1f);
    ASSERT_EQ(m->audioSourcesSFX.size(), 2u) << "the first source is still sounding";
    EXPECT_FLOAT_EQ(m->audioSourcesSFX[1]->volume, 0.1f);

    m->ChangeSFXVolume(0.7f);
    // The new level reaches sources already in use and replaces a volume given for a single call:
    // the 0.1 of the second source becomes 0.7 too.
    for (auto& s : m->audioSourcesSFX) EXPECT_FLOAT_EQ(s->volume, 0.7f);

    // Long enough for the first effect to end, which frees its source for the next call.
    StepSeconds(0.5);
    EXPECT_FALSE(first->isPlaying());
    m->PlaySFX(AudioManager2::LoadClip(game::AudioKind::SFX, "clickText"), "ignored");
    EXPECT_EQ(m->audioSourcesSFX.size(), 2u) << "a free source is taken again";
    EXPECT_TRUE(first->isPlaying());

    // The effect started just above is still sounding, so the check compares against this count
    // and not against zero.
    int voicesBefore = AudioSystem::VoiceCount();
    m->PlaySFX("noSuchEffect", "", -1.0f);
    m->PlaySFX(nullptr, "");
    m->PlayVoiceClip("noSuchVoice");
    // One message each for the unknown effect name, the null clip and the unknown voice.
    EXPECT_EQ(logs->CountContaining("Not found"), 3);
    EXPECT_EQ(AudioSystem::VoiceCount(), voicesBefore) << "nothing plays";
    m->PlayBGMusic("noSuchMusic");
    EXPECT_TRUE(logs->Contains("Not found BGMusic: noSuchMusic"));
    EXPECT_FALSE(m->bgmSource->isPlaying());

    m->PlayVoiceClip("intro1");  // any clip of the folder serves as a voice
    // Voices have a pool of their own; the two effect sources are neither taken nor counted.
    ASSERT_EQ(m->audioSourcesVoices.size(), 1u);
    EXPECT_FLOAT_EQ(m->audioSourcesVoices[0]->volume, 0.5f);
    EXPECT_TRUE(m->audioSourcesVoices[0]->isPlaying());
}

TEST_F(AudioManagerTest, TheSeventhOverlappingEffectCutsOffTheFirstSource) {
    AudioManager2* m = PlaceManager();
    // Five seconds outlast the few frames of this test, so no source becomes free by itself and
    // reuse has to be forced.
    auto longEffect = MakeToneClip(5.0);
    for (int i = 0; i < 6; ++i) m->PlaySFX(longEffect, "");
    ASSERT_EQ(m->audioSourcesSFX.size(), 6u);
    Step();
    EXPECT_EQ(AudioSystem::VoiceCount(), 6);
    // Asking for a source when all six are busy stops the first one and hands it back silent; the
    // caller has to start the new sound on it.
    AudioSource* seventh = m->GetAudioSourceSFX();
    EXPECT_EQ(seventh, m->audioSourcesSFX[0].get());
    EXPECT_FALSE(seventh->isPlaying()) << "stopped for reuse";
    seventh->PlayOneShot(longEffect);
    Step();
    EXPECT_EQ(m->audioSourcesSFX.size(), 6u);
    EXPECT_EQ(AudioSystem::VoiceCount(), 6) << "the first sound was cut off";

    m->SetAudioSourceVoiceMax(0);
    EXPECT_EQ(m->GetAudioSourceVoice(), nullptr) << "a pool without room gives nothing, and nothing breaks";
    // The source is null here, so reaching the end of the test without a crash is the check.
    m->PlayVoiceClip("intro1");
}

TEST_F(AudioManagerTest, MusicSwitchesAndVolumes) {
    AudioManager2* m = PlaceManager();
    auto menu = MakeToneClip(10.0, 0.5f, "menu");
    m->PlayBGMusic(menu, false);
    EXPECT_EQ(m->GetBgmClip(), menu);
    EXPECT_TRUE(m->bgmSource->isPlaying());
    EXPECT_TRUE(m->bgmSource->loop);
    StepSeconds(1.0);
    // The position is noted before the same clip is asked for again. It must go on growing, since
    // a restart would drop it back to 0.
    float time = m->bgmSource->time();
    m->PlayBGMusic(menu, true);
    EXPECT_FALSE(m->fadeRoutine.IsRunning()) << "the same clip already playing: nothing";
    Step();
    EXPECT_GT(m->bgmSource->time(), time);
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);

    // 0.9 differs from the default 0.3, which lets the checks tell a return to the earlier level
    // from a return to the default.
    m->ChangeBGMusicVolume(0.9f);
    m->MusicOn(false);
    EXPECT_FLOAT_EQ(m->musicVolume(), 0.0f);
    m->MusicOn(true);
    EXPECT_FLOAT_EQ(m->musicVolume(), 0.3f) << "whatever the level was before";
    m->EffectOn(false);
    EXPECT_FLOAT_EQ(m->sfxVolume(), 0.0f);
    m->EffectOn(true);
    EXPECT_FLOAT_EQ(m->sfxVolume(), 0.5f);

    m->ChangeMasterVolume(0.4f);
    // The master level is written into the separate volumes, as the voice volume shows, so no
    // factor of its own is left to undo later.
    EXPECT_FLOAT_EQ(m->voiceVolume(), 0.4f);
    EXPECT_FALSE(m->IsMute());
    m->Mute(true);
    EXPECT_TRUE(m->IsMute());
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.0f);
    m->Mute(false);
    EXPECT_TRUE(m->IsMute()) << "unmuting restores the stored volumes, which are 0 now";

    m->PauseBGM();
    EXPECT_FALSE(m->bgmSource->isPlaying());
    m->StopBGM();
    // Pausing only halts the source; stopping also takes the position back to the start.
    EXPECT_EQ(m->bgmSource->time(), 0.0f);
}

TEST_F(AudioManagerTest, TheFadeRunsOnRealTimeEvenWhenTheGameIsPaused) {
    AudioManager2* m = PlaceManager();
    auto menu = MakeToneClip(10.0, 0.5f, "menu");
    auto stage = MakeToneClip(10.0, 0.5f, "stage");
    m->PlayBGMusic(menu, false);
    Step();
    // Scaled time now stands still, so a fade that counted it would never end and the loop below
    // would run to its limit of 100.
    Time::timeScale = 0.0f;
    m->PlayBGMusic(stage, true);
    // The level drops within the call itself, before a frame has passed: 0.3 times 0.3 is 0.09.
    // The old clip keeps playing until the fade-out reaches its end.
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f * 0.3f) << "a step down to 0.3 of the level";
    EXPECT_EQ(m->GetBgmClip(), menu);
    float last = m->bgmSource->volume;
    int frames = 0;
    // When the clip changes, the first condition fails and frames is not raised again, so it holds
    // exactly the number of steps taken.
    while (m->GetBgmClip() == menu && frames++ < 100) {
        Step();
        EXPECT_LE(m->bgmSource->volume, last);
        last = m->bgmSource->volume;
    }
    EXPECT_EQ(frames, 18) << "0.3 s at 60 frames a second";
    EXPECT_EQ(m->GetBgmClip(), stage);
    EXPECT_TRUE(m->bgmSource->isPlaying());
    // The new clip starts silent, in the same frame in which the old one is replaced.
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.0f);
    // Another 18 frames for the way up, so a whole change of music takes 36 frames, or 0.6 s. The
    // level is checked before each step, which leaves the final jump to 0.3 for the check after
    // the loop.
    for (frames = 0; m->fadeRoutine.IsRunning() && frames < 100; ++frames) {
        EXPECT_GE(m->bgmSource->volume, last);
        last = m->bgmSource->volume;
        Step();
    }
    EXPECT_EQ(frames, 18);
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f) << "then a step up to the full level";
    EXPECT_TRUE(m->bgmSource->loop);
    // timeScale is global, so it is put back before the rest of the test runs on.
    Time::timeScale = 1.0f;

    // Fading to no clip ends the music.
    m->PlayBGMusic(nullptr, true);
    // 0.5 s is more than the 0.3 s of the fade-out, at whose end there is no clip to switch to.
    StepSeconds(0.5);
    EXPECT_FALSE(m->bgmSource->isPlaying());
    EXPECT_FALSE(m->GetBgmClip());
}

TEST_F(AudioManagerTest, AFadeNeverOutlivesTheNextMusicCommand) {
    AudioManager2* m = PlaceManager();
    auto a = MakeToneClip(10.0, 0.5f, "a");
    auto b = MakeToneClip(10.0, 0.5f, "b");
    auto c = MakeToneClip(10.0, 0.5f, "c");
    m->PlayBGMusic(a, false);
    Step();
    m->PlayBGMusic(b, true);
    // Five frames are well inside the 18-frame fade-out, so a is still the clip when c is asked
    // for and b has not had its turn.
    Step(5);
    m->PlayBGMusic(c, true);
    EXPECT_TRUE(m->fadeRoutine.IsRunning());
    // Far longer than the 0.6 s of a full fade, so a first fade left running would have put b in
    // place or disturbed the level by now.
    StepSeconds(2.0);
    EXPECT_EQ(m->GetBgmClip(), c);
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);

    // Stopping the music while a fade is under way (leaving a menu): it stays stopped.
    m->PlayBGMusic(a, true);
    Step(5);
    // Stopping has to end the fade as well. A routine left alive would reach its switch 13 frames
    // later and start a. As the switch never comes, the clip is still c.
    m->StopBGM();
    StepSeconds(1.0);
    EXPECT_FALSE(m->bgmSource->isPlaying());
    EXPECT_EQ(m->GetBgmClip(), c);

    // A direct switch during a fade keeps its clip.
    m->PlayBGMusic(b, true);
    Step(5);
    // The direct switch cancels the fade, which would otherwise bring b in after all, and lifts
    // the level the fade had lowered back to 0.3.
    m->PlayBGMusic(a, false);
    StepSeconds(1.0);
    EXPECT_EQ(m->GetBgmClip(), a);
    EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);
}

TEST_F(AudioManagerTest, LoopRanges) {
    AudioManager2* m = PlaceManager();
    // Equal ends make an empty range, which is refused just like a reversed one.
    m->SetBGMLoop(true, 5.0f, 5.0f);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Loop end time must be bigger than loop start time"));
    m->SetBGMLoop(true, -1.0f, 2.0f);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Loop time must be bigger than 0"));
    EXPECT_FALSE(m->loopRoutine.IsRunning());
    // The range is checked before anything is stored, so a refused call leaves no preference
    // behind.
    EXPECT_FALSE(PlayerPrefs::HasKey("BGM_ISLOOP_KEY")) << "nothing changed";

    m->PlayBGMusic(MakeToneClip(3.0), false);
    Step();
    m->SetBGMLoop(true, 1.0f, 2.0f);
    // Setting a range moves the music to its start at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(m->bgmSource->time(), 1.0f);
    // 180 frames are 3 s, enough to go through the 1 s range about three times. The position is
    // looked at once a frame, so it may run past the end by up to one frame, 1/60 s.
    for (int i = 0; i < 180; ++i) {
        Step();
        ASSERT_GE(m->bgmSource->time(), 1.0f);
        ASSERT_LE(m->bgmSource->time(), 2.0f + 1.0f / 60.0f);
    }
    EXPECT_TRUE(m->bgmSource->isPlaying());

    m->SetBGMLoop(false, 0.5f, 1.0f);
    // The single pass from 0.5 to 1.0 lasts 0.5 s, so 0.6 s takes it past its end. After that the
    // clip is let go as well, not just stopped.
    StepSeconds(0.6);
    EXPECT_FALSE(m->bgmSource->isPlaying()) << "a single pass ends the music";
    EXPECT_FALSE(m->GetBgmClip());
    EXPECT_FALSE(m->bgmISLOOP());

    m->PlayBGMusic(MakeToneClip(3.0), false);
    Step();
    // Drops the two errors from the start of the test, so the count below belongs to the next call
    // alone.
    logs->Clear();
    // The clip is 3 s long and the range ends at 4 s.
    m->SetBGMLoop(true, 1.0f, 4.0f);
    EXPECT_EQ(logs->Count(LogLevel::Error), 1) << "a range past the clip is logged, and applied all the same";
    EXPECT_TRUE(m->loopRoutine.IsRunning());
}

TEST_F(AudioManagerTest, ALaterCopyOfTheManagerRemovesItself) {
    AudioManager2* first = PlaceManager();
    AudioManager2* second = PlaceManager();
    // The check for a single manager comes after a frame, which gives the removal of the second
    // one time to take effect.
    Step();
    EXPECT_EQ(AudioManager2::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<AudioManager2>().size(), 1u);
    (void)second;
}

namespace {

class SoundManagerTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(SoundManagerTest, BlipThenThreeBlopsAndTheMusicSwitch) {
    auto* sm = GameObject::Create("Sound")->AddComponent<game::SoundManager>();
    ASSERT_TRUE(sm->SFX);
    // The two clips differ in level, 0.25 and 0.5, so the rendered output alone tells which one
    // was played.
    sm->blip = MakeToneClip(0.01, 0.25f, "blip");
    sm->blop = MakeToneClip(0.01, 0.5f, "blop");
    auto mixer = AudioMixer::Create("MainMixer");
    mixer->AddGroup("Music");
    mixer->ExposeParameter("Music Volume", "Music");
    // Neither 0 nor -80, so the 0 dB read after the first frame must have been set by the
    // component.
    mixer->SetFloat("Music Volume", -30.0f);
    sm->mainMixer = mixer;
    Step();  // Start: the preference "Sound" (1 when absent) turns the music on
    // Starts away from the expected 0, so a GetFloat that wrote nothing could not pass.
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("Music Volume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);

    std::vector<float> heard;
    // Five calls go once round the sequence of four, one blip and three blops, and show the blip
    // coming back on the fifth.
    for (int i = 0; i < 5; ++i) {
        sm->BitSound();
        Step();
        heard.push_back(testing_support::RenderedLevel());
        // A sound lasts 0.01 s and a frame about 0.017 s, so these two frames are silent and no
        // level adds to the next.
        Step(2);  // each sound is shorter than a frame
    }
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 0.5f, 0.5f, 0.25f}));

    sm->Sounds(false);
    mixer->GetFloat("Music Volume", db);
    EXPECT_FLOAT_EQ(db, -80.0f);
    // Here the method is found by its name as text, so renaming it would break such callers
    // without a compile error.
    EXPECT_TRUE(sm->gameObject()->SendMessage("Sounds", true));
    mixer->GetFloat("Music Volume", db);
    EXPECT_FLOAT_EQ(db, 0.0f);
}

TEST_F(SoundManagerTest, StoredSwitchOffSilencesTheMusicGroupAtStart) {
    // Stored before the component exists, because the switch is read when it starts.
    PlayerPrefs::SetInt("Sound", 0);
    auto mixer = AudioMixer::Create("MainMixer");
    mixer->AddGroup("Music");
    mixer->ExposeParameter("Music Volume", "Music");
    GameObject* go = GameObject::Create("Sound");
    // The mixer has to be assigned before the first Step, as the switch is applied to it in that
    // frame.
    go->AddComponent<game::SoundManager>()->mainMixer = mixer;
    Step();
    // Exactly zero: by the decibel formula -80 dB would still be a gain of 0.0001, but the group
    // treats the bottom level as full silence.
    EXPECT_EQ(mixer->FindGroup("Music")->Gain(), 0.0f);
}
