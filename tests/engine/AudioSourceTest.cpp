// AudioSource on the null backend (time follows the frame loop exactly) and on SDL's dummy
// device: playing, pausing, one-shots, seeking, pitch, the end of a clip and the output chain.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using testing_support::MakeToneClip;
std::shared_ptr<AudioClip> MakeClip(double seconds, float level = 0.5f, const char* name = "tone") {
    return MakeToneClip(seconds, level, name);
}

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // The rate of the test clips, so positions in frames read as written.
    void Configure(EngineConfig& config) override { config.audioSampleRate = 48000; }
    AudioSource* NewSource(const std::shared_ptr<AudioClip>& clip = nullptr, const char* name = "speaker") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    static float OutputLevel() { return testing_support::RenderedLevel(); }
};

}  // namespace

TEST_F(AudioSourceTest, TimeFollowsTheFrameLoopAndStopsAtTheEnd) {
    EXPECT_EQ(AudioSystem::backendName(), "null");
    auto* source = NewSource(MakeClip(1.0));
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "playing as soon as asked";
    EXPECT_EQ(source->time(), 0.0f);
    Step();  // the start goes to the mixer at the end of this frame
    EXPECT_EQ(source->time(), 0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_EQ(source->timeSamples(), 24000);

    Time::timeScale = 0.0f;  // the game's pause does not pause sound by itself
    Step(15);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    Time::timeScale = 1.0f;

    Step(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 1.0f) << "time stays at the length after the natural end";
    source->Play();
    Step(7);
    EXPECT_FLOAT_EQ(source->time(), 0.1f) << "playing again starts over";
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "Play while playing restarts";
}

TEST_F(AudioSourceTest, PauseResumeAndStop) {
    auto* source = NewSource(MakeClip(2.0));
    source->Play();
    Step(13);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.2f);
    Step(30);
    // Commands act at the end of the frame they are given in; this one belongs to the next frame.
    EXPECT_FLOAT_EQ(source->time(), 13.0f / 60.0f);
    source->Play();  // resumes where it paused
    Step(6);
    EXPECT_FLOAT_EQ(source->time(), 0.3f);
    source->Pause();
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Step();
    EXPECT_EQ(AudioSystem::VoiceCount(), 0);
}

TEST_F(AudioSourceTest, SeeksAreClampedAndAStoppedSourceStartsWhereItWasSet) {
    auto clip = MakeClip(2.0);
    auto* source = NewSource(clip);
    const struct {
        float set, read;
    } cases[] = {{-1.0f, 0.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {99.0f, 2.0f}};
    for (auto c : cases) {
        source->SetTime(c.set);
        EXPECT_FLOAT_EQ(source->time(), c.read) << c.set;
    }
    source->SetTime(1.5f);
    source->Play();
    Step(7);
    EXPECT_FLOAT_EQ(source->time(), 1.6f);
    source->SetTime(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "a seek reads back at once";
    Step(7);
    EXPECT_FLOAT_EQ(source->time(), 0.35f);
    source->SetTimeSamples(48000);
    Step();
    EXPECT_EQ(source->timeSamples(), 48000);
    source->SetTime(5.0f);  // to the very end: it ends
    Step(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
    NewSource()->SetTime(3.0f);  // no clip: nothing to seek, nothing breaks
}

TEST_F(AudioSourceTest, PitchIsVarispeed) {
    const struct {
        float pitch, after;
    } cases[] = {{2.0f, 1.0f}, {0.5f, 0.25f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f, 0.5f}, {6.0f, 3.0f}};
    for (auto c : cases) {
        auto* source = NewSource(MakeClip(4.0));
        source->pitch = c.pitch;
        source->Play();
        Step(31);
        EXPECT_FLOAT_EQ(source->time(), c.after) << "pitch " << c.pitch;
        EXPECT_TRUE(source->isPlaying()) << "pitch 0 holds the position but keeps playing";
        source->Stop();
    }
    // Changed while playing: from the end of the frame it was changed in.
    auto* source = NewSource(MakeClip(4.0));
    source->Play();
    Step(31);
    source->pitch = 3.0f;
    Step(30);
    EXPECT_FLOAT_EQ(source->time(), (31.0f + 29.0f * 3.0f) / 60.0f);
    source->pitch = 20.0f;
    EXPECT_EQ(source->EffectivePitch(), 8.0f) << "three octaves up at most";
}

TEST_F(AudioSourceTest, OneShotsKeepTheSourcePlayingUntilTheyEndAndStopCutsThemAll) {
    auto blip = MakeClip(0.1, 0.5f, "blip");
    auto* source = NewSource();
    source->PlayOneShot(blip);
    source->PlayOneShot(blip, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Step(8);
    EXPECT_FALSE(source->isPlaying()) << "every one-shot has ended";
    EXPECT_EQ(source->time(), 0.0f) << "one-shots do not move the clip's time";

    source->SetClip(MakeClip(1.0));
    source->loop = true;
    source->Play();
    source->PlayOneShot(blip);
    Step(3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying()) << "pause holds the one-shots too";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Step();
    EXPECT_EQ(AudioSystem::VoiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsTime) {
    auto* source = NewSource(MakeClip(1.0));
    source->loop = true;
    source->Play();
    Step(91);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->loop = false;  // the running pass is the last one
    Step(60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayWarnsOnceAndPlaysNothing) {
    auto* source = NewSource();
    source->Play();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(logs->CountContaining("no clip"), 1);
    EXPECT_EQ(AudioSystem::VoiceCount(), 0);

    auto clip = MakeClip(1.0);
    source->SetClip(clip);
    clip->UnloadAudioData();
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "an unloaded clip plays nothing";
}

TEST_F(AudioSourceTest, VolumeMuteAndMixerGroupReachTheMixer) {
    auto mixer = AudioMixer::Create("main");
    auto music = mixer->AddGroup("Music");
    mixer->ExposeParameter("Music Volume", "Music");
    auto* source = NewSource(MakeClip(10.0, 0.5f));
    source->outputAudioMixerGroup = music;
    source->volume = 0.5f;
    source->Play();
    Step();
    EXPECT_NEAR(OutputLevel(), 0.25f, 1e-6f);
    mixer->SetFloat("Music Volume", -20.0f);
    Step();
    EXPECT_NEAR(OutputLevel(), 0.025f, 1e-6f);
    mixer->SetFloat("Music Volume", -80.0f);
    Step();
    EXPECT_EQ(OutputLevel(), 0.0f);
    mixer->ClearFloat("Music Volume");
    source->mute = true;
    Step();
    EXPECT_EQ(OutputLevel(), 0.0f);
    source->mute = false;
    source->volume = 7.0f;  // clamped to 1
    Step();
    EXPECT_NEAR(OutputLevel(), 0.5f, 1e-6f);
}

TEST_F(AudioSourceTest, TwoSourcesStartedInOneFrameStayOnTheSameSample) {
    auto* inst = NewSource(MakeClip(5.0), "inst");
    auto* vocals = NewSource(MakeClip(5.0), "vocals");
    inst->Play();
    vocals->Play();
    for (int i = 0; i < 20; ++i) {
        Step(3);
        ASSERT_EQ(inst->timeSamples(), vocals->timeSamples());
    }
    inst->pitch = vocals->pitch = 0.5f;
    inst->SetTime(1.0f);
    vocals->SetTime(1.0f);
    Step(10);
    EXPECT_EQ(inst->timeSamples(), vocals->timeSamples());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsAndPlayOnAwakeStarts) {
    auto clip = MakeClip(3.0);
    GameObject* go = GameObject::Create("ambience");
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake";
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "a disabled source cannot play";
    go->SetActive(true);
    source->SetClip(MakeClip(1.0));
    EXPECT_FALSE(source->isPlaying()) << "another clip stops the old one";
    source->Play();
    Step();
    Destroy(go);
    Step();
    Step();
    EXPECT_EQ(AudioSystem::VoiceCount(), 0);
}

// The real device path, on SDL's dummy driver (no sound card needed).
class SdlAudioSourceTest : public AudioSourceTest {
protected:
    void Configure(EngineConfig& config) override {
        AudioSourceTest::Configure(config);
        config.audioBackend = AudioBackendChoice::Sdl;
    }
};

TEST_F(SdlAudioSourceTest, MusicTimeAdvancesSmoothlyAndNeverBackwards) {
    EXPECT_EQ(AudioSystem::backendName(), "sdl:dummy");
    EXPECT_EQ(AudioSystem::bufferFrames(), 512);
    auto* inst = NewSource(MakeClip(5.0), "inst");
    auto* vocals = NewSource(MakeClip(5.0), "vocals");
    inst->Play();
    vocals->Play();
    float last = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        float t = inst->time();
        ASSERT_GE(t, last) << "frame " << i;
        ASSERT_NEAR(vocals->time(), t, 0.001f) << "both tracks on one position";
        last = t;
    }
    EXPECT_GT(last, 0.05f);
    inst->Pause();
    float held = inst->time();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Step();
    // The pause lands on the next block or the one after: within two blocks of where it was asked.
    EXPECT_GE(inst->time(), held);
    EXPECT_LT(inst->time(), held + 0.025f);
    inst->SetTime(4.99f);
    inst->UnPause();
    for (int i = 0; i < 50 && inst->isPlaying(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(inst->isPlaying());
    EXPECT_FLOAT_EQ(inst->time(), 5.0f);
}

// While the application is in the background every voice holds its place and sounds nothing, and
// each source still reads as its own calls left it; back in the foreground each goes on as its
// source wants. Frames are 1/60 s; the hold lasts 30 frames.
TEST_F(AudioSourceTest, TheBackgroundHoldsEveryVoiceWhateverItsSourceDoesMeanwhile) {
    struct Case {
        const char* name;
        bool pausedBefore;                       // the source paused before the hold
        std::function<void(AudioSource&)> meanwhile;  // what its owner does during the hold
        bool playingAfter;
        float timeAfter;  // 12 frames after the hold
    };
    const Case cases[] = {
        {"left playing", false, [](AudioSource&) {}, true, 24.0f / 60},
        {"paused before, resumed meanwhile", true, [](AudioSource& s) { s.UnPause(); }, true, 24.0f / 60},
        {"paused meanwhile", false, [](AudioSource& s) { s.Pause(); }, false, 13.0f / 60},
        {"sought meanwhile", false, [](AudioSource& s) { s.SetTime(1.0f); }, true, 1.0f + 12.0f / 60},
        {"started again meanwhile", false, [](AudioSource& s) { s.Play(); }, true, 12.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto* source = NewSource(MakeClip(3.0));
        source->Play();
        Step(13);  // 12 frames of sound
        if (c.pausedBefore) {
            source->Pause();
            Step();
        }
        Application::SetPaused(true);
        Step();
        const float held = source->time();
        c.meanwhile(*source);
        Step(30);
        EXPECT_EQ(source->isPlaying(), c.playingAfter) << "the source reads as its calls left it";
        EXPECT_LT(OutputLevel(), 1e-6f) << "nothing sounds in the background";
        if (!c.pausedBefore) {
            EXPECT_NEAR(held, 13.0f / 60, 1e-4f);
        }
        if (std::string(c.name) == "left playing") {
            EXPECT_FLOAT_EQ(source->time(), held) << "it holds its place";
        }
        Application::SetPaused(false);
        Step(12);
        EXPECT_EQ(source->isPlaying(), c.playingAfter);
        // Within a frame: a command acts at the end of the frame it is given in.
        EXPECT_NEAR(source->time(), c.timeAfter, 1.5f / 60);
    }
}
