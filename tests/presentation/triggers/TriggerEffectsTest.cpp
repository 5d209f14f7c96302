// What the content triggers do when fired: animator triggers under the flashing-lights setting,
// bound operation lists, counters and their ranges, sound players, beat pulses and state players.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "chart/BPMTick.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/triggers/AnimationController.h"
#include "presentation/triggers/AnimationTick.h"
#include "presentation/triggers/GameCounter.h"
#include "presentation/triggers/ImageScaleTick.h"
#include "presentation/triggers/LogicTrigger.h"
#include "presentation/triggers/PlayOnEnable.h"
#include "presentation/triggers/PlaySoundOnEnable.h"
#include "presentation/triggers/PlaySoundTrigger.h"
#include "tests/support/AudioTestUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::GameCounter;

namespace {

// Fires the content triggers and checks what they change: animator triggers, counters, sound
// sources, particles and scale. The fixture's helpers build small targets to act on, and
// CountingTrigger stands in where just the number of calls matters. Where enabling or starting
// matters, objects are built inside a ConstructionScope, which holds those callbacks back until it
// closes, so that fields set inside it are in place when they run. Beats and pulses are then
// followed by stepping simulated frames.
class CountingTrigger : public ComponentOf<CountingTrigger, game::DoTrigger> {
public:
    int fired = 0;
    void Trigger() override { ++fired; }
};

class TriggerEffectsTest : public testing_support::EngineTest {
protected:
    Animator* MakeAnimator(const std::string& name, std::initializer_list<const char*> triggers) {
        auto controller = AnimatorController::Create(name);
        // The single state has no transitions, so nothing uses up a trigger once it is set. Tests
        // can read it back with GetBool, and must reset it by hand between checks.
        controller->AddState("Idle", nullptr);
        for (const char* t : triggers) controller->AddTrigger(t);
        auto* animator = GameObject::Create(name)->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    GameCounter* MakeCounter(const std::string& name) {
        return GameObject::Create(name)->AddComponent<GameCounter>();
    }

    // Counts the sources sounding now across the shared audio manager, not the number of starts.
    // Totals add up within a test as long as the earlier clips are still playing.
    int PlayingEffects() const {
        int n = 0;
        for (const auto& s : game::AudioManager2::Instance()->audioSourcesSFX)
            if (s && s->isPlaying()) ++n;
        return n;
    }
};

TEST_F(TriggerEffectsTest, AnimationTriggerKeepsFlashTriggersOffWhenFlashingLightsAre) {
    Animator* a = MakeAnimator("Lights", {"flash_red", "FlashBlue", "Hit"});
    Animator* other = MakeAnimator("Other", {"Hit"});
    auto* trigger = GameObject::Create("Trigger")->AddComponent<game::AnimationTrigger>();
    // The empty reference sits between two real animators, so a loop that stopped there would
    // leave `other` untouched.
    trigger->animators = {a, Ref<Animator>(), other};

    const struct {
        const char* name;
        int flashSetting;  // -1: not stored
        bool set;
    } cases[] = {
        {"flash_red", -1, true},  {"flash_red", 1, true},  {"flash_red", 0, false},
        {"FlashBlue", 0, true},   // the test is case-sensitive
        {"Hit", 0, true},
    };
    for (const auto& c : cases) {
        // Removing the key first makes the -1 rows test the default, under which flash triggers
        // are let through.
        PlayerPrefs::DeleteKey("IsFlashLightEnable");
        if (c.flashSetting >= 0) PlayerPrefs::SetInt("IsFlashLightEnable", c.flashSetting);
        // Clears what an earlier row set. Without it the third row would find flash_red still set
        // by the second and fail.
        a->ResetTrigger(c.name);
        trigger->triggerName = c.name;
        trigger->Trigger();
        EXPECT_EQ(a->GetBool(c.name), c.set) << c.name << " with the setting " << c.flashSetting;
    }
    EXPECT_TRUE(other->GetBool("Hit")) << "every machine that has the trigger, past the missing one";
    // This machine does not have the flash_red parameter, so the trigger passes it over while
    // still setting it on `a`.
    EXPECT_FALSE(other->GetBool("flash_red"));
}

TEST_F(TriggerEffectsTest, AnimationTickFiresItsTriggerOnEveryBeatOfItsClock) {
    Animator* a = MakeAnimator("Dancer", {"Bop"});
    auto* tick = GameObject::Create("Tick")->AddComponent<game::AnimationTick>();
    tick->animators = {a};
    tick->triggerName = "Bop";
    game::BPMTick* clock = nullptr;
    {
        // The scope delays the clock's first enable until its tempo and listeners are set, so the
        // opening beat already reaches the tick.
        ConstructionScope scope;
        clock = GameObject::Create("Clock")->AddComponent<game::BPMTick>();
        clock->bpm = 120;
        clock->listTick.emplace_back(tick->gameObject());
    }
    Step();
    EXPECT_TRUE(a->GetBool("Bop")) << "the first beat comes at once";
    a->ResetTrigger("Bop");
    // 120 beats a minute is one every 0.5 s. Ten frames at 60 Hz come to about 0.17 s, and the
    // half second after them carries the clock past the second beat.
    Step(10);
    EXPECT_FALSE(a->GetBool("Bop")) << "between beats";
    StepSeconds(0.5);
    EXPECT_TRUE(a->GetBool("Bop"));
}

TEST_F(TriggerEffectsTest, LogicTriggerRunsItsBoundOperationsAtEachStepOfItsLife) {
    // One counter for each event, so a call made at the wrong moment shows up under its own name.
    GameCounter* onTrigger = MakeCounter("OnTrigger");
    GameCounter* onStart = MakeCounter("OnStart");
    GameCounter* onEnable = MakeCounter("OnEnable");
    GameCounter* onDisable = MakeCounter("OnDisable");
    GameCounter* onDestroy = MakeCounter("OnDestroy");
    game::LogicTrigger* logic = nullptr;
    {
        // The bindings are made before the scope closes. Added later, they would miss the first
        // enable.
        ConstructionScope scope;
        logic = GameObject::Create("Logic")->AddComponent<game::LogicTrigger>();
        logic->OnTrigger.AddPersistent(onTrigger, "Count", 2.0f);
        // Bound after a valid call on the same event, to show that an unknown name neither counts
        // nor stops the event from running.
        logic->OnTrigger.AddPersistent(onTrigger, "NotAnOperation");
        logic->OnStart.AddPersistent(onStart, "SetCount", 5.0f);
        logic->OnEnableEvent.AddPersistent(onEnable, "Count", 1.0f);
        logic->OnDisableEvent.AddPersistent(onDisable, "Count", 1.0f);
        logic->OnDestroyEvent.AddPersistent(onDestroy, "Count", 1.0f);
    }
    // No frame has run yet: the enable event came as the scope closed, while the start event is
    // still waiting.
    EXPECT_FLOAT_EQ(onEnable->currentCount, 1.0f);
    EXPECT_FLOAT_EQ(onStart->currentCount, 0.0f) << "start comes with the first frame";
    Step();
    EXPECT_FLOAT_EQ(onStart->currentCount, 5.0f);

    logic->Trigger();
    logic->Trigger();
    // Two firings with the bound argument of 2 make 4.
    EXPECT_FLOAT_EQ(onTrigger->currentCount, 4.0f) << "an unknown operation name reaches nothing";

    logic->gameObject()->SetActive(false);
    logic->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(onDisable->currentCount, 1.0f);
    EXPECT_FLOAT_EQ(onEnable->currentCount, 2.0f);

    Destroy(logic->gameObject());
    // Destruction is carried out with the frame, so the destroy event is checked after this step.
    Step();
    EXPECT_FLOAT_EQ(onDestroy->currentCount, 1.0f);
    EXPECT_FLOAT_EQ(onStart->currentCount, 5.0f) << "start runs once";
}

TEST_F(TriggerEffectsTest, CounterFiresTheFirstRangeHoldingTheNewCount) {
    GameCounter* counter = MakeCounter("Counter");
    auto* low = GameObject::Create("Low")->AddComponent<CountingTrigger>();
    auto* high = GameObject::Create("High")->AddComponent<CountingTrigger>();
    // Ranges are tried in list order and include both ends, so the order decides who gets a shared
    // edge such as 5.
    counter->listEvents = {{0.0f, 5.0f, low}, {5.0f, 10.0f, high}, {20.0f, 30.0f, Ref<game::DoTrigger>()}};

    const struct {
        float delta;
        int low, high;
    } steps[] = {
        {5.0f, 1, 0},    // 5: both ranges hold it, only the first fires
        {2.5f, 1, 1},    // 7.5
        {2.5f, 1, 2},    // 10: the upper end is inside
        {0.5f, 1, 2},    // 10.5: no range
        {10.0f, 1, 2},   // 20.5: a range without a trigger
        {-20.5f, 2, 2},  // 0: the lower end is inside
        {-0.1f, 2, 2},   // below every range
    };
    // The deltas add up on one counter. The values that land on an edge (5, 10 and 0) are reached
    // through halves and whole numbers, which floats hold exactly, so the edges are hit without
    // rounding.
    for (const auto& s : steps) {
        counter->Count(s.delta);
        // The expected figures are running totals, not calls for this step alone.
        EXPECT_EQ(low->fired, s.low) << "count " << counter->currentCount;
        EXPECT_EQ(high->fired, s.high) << "count " << counter->currentCount;
    }
    // 7 lies inside the second range, so Count would have fired `high` here.
    counter->SetCount(7.0f);
    EXPECT_EQ(high->fired, 2) << "setting the count fires nothing";
}

TEST_F(TriggerEffectsTest, CounterLabelShowsTheOffsetValueBetweenItsAffixes) {
    GameCounter* counter = MakeCounter("Counter");
    auto* labelGo = GameObject::Create("Label");
    labelGo->AddComponent<RectTransform>();
    counter->counterText = labelGo->AddComponent<Text>();
    counter->prefixCounterText = "Hits: ";
    counter->afterFixCounterText = "!";
    counter->offsetCountDisplay = 1.0f;
    counter->Count(4.0f);
    // The label shows the count plus the offset, 4 + 1 = 5, with no decimals for a whole number.
    EXPECT_EQ(counter->counterText->text, "Hits: 5!");
    counter->counterText = nullptr;
    counter->SetCount(2.0f);  // without a label only the count changes
    EXPECT_FLOAT_EQ(counter->currentCount, 2.0f);

    // Values keep up to seven significant digits and drop trailing zeros. 1234567 still fits in
    // plain form, while 12345678 has one digit too many and changes to an exponent with its last
    // digits rounded.
    const struct {
        float value;
        const char* text;
    } forms[] = {{5.0f, "5"}, {2.5f, "2.5"}, {-3.0f, "-3"}, {1.0f / 3.0f, "0.3333333"},
                 {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {0.0001f, "0.0001"}};
    for (const auto& f : forms) EXPECT_EQ(GameCounter::FormatCount(f.value), f.text) << f.value;
}

TEST_F(TriggerEffectsTest, SoundPlayersPlayEveryClipWhenEnabledOrDisabled) {
    // Five-second clips outlast the test, which steps no frames, so the number of playing effects
    // can only go up.
    auto a = testing_support::MakeToneClip(5.0, 0.5f, "a");
    auto b = testing_support::MakeToneClip(5.0, 0.5f, "b");
    game::PlaySoundOnEnable* onEnable = nullptr;
    game::PlaySoundOnDisable* onDisable = nullptr;
    {
        ConstructionScope scope;
        onEnable = GameObject::Create("OnEnable")->AddComponent<game::PlaySoundOnEnable>();
        // Set inside the scope, because the clips play on the enable that comes when it closes.
        onEnable->listAudioClip = {a, b};
        onDisable = GameObject::Create("OnDisable")->AddComponent<game::PlaySoundOnDisable>();
        onDisable->listAudioClip = {a};
    }
    auto* audio = game::AudioManager2::Instance();
    EXPECT_EQ(PlayingEffects(), 2) << "both clips of the enabled player";
    // Two clips started together take two sources, so neither cuts the other off.
    ASSERT_EQ(audio->audioSourcesSFX.size(), 2u);
    EXPECT_FLOAT_EQ(audio->audioSourcesSFX[0]->volume, 0.5f) << "at the stored effects volume";

    onDisable->gameObject()->SetActive(false);
    EXPECT_EQ(PlayingEffects(), 3);
    onDisable->gameObject()->SetActive(true);
    EXPECT_EQ(PlayingEffects(), 3) << "enabling the disable player plays nothing";

    onEnable->gameObject()->SetActive(false);
    onEnable->gameObject()->SetActive(true);
    // Three were already sounding and the new enable adds both clips again: 3 + 2 = 5. The disable
    // in between stopped none of them.
    EXPECT_EQ(PlayingEffects(), 5) << "again on every enable";

    auto* trigger = GameObject::Create("Trigger")->AddComponent<game::PlaySoundTrigger>();
    trigger->listAudioClip = {a};
    trigger->Trigger();
    EXPECT_EQ(PlayingEffects(), 6);
    // An empty list is a valid setting: firing the trigger then does nothing.
    trigger->listAudioClip.clear();
    trigger->Trigger();
    EXPECT_EQ(PlayingEffects(), 6);
}

TEST_F(TriggerEffectsTest, PlayOnEnablePlaysItsParticlesAndItsNamedEffect) {
    ParticleSystem* particles = nullptr;
    {
        ConstructionScope scope;
        auto* go = GameObject::Create("Burst");
        particles = go->AddComponent<ParticleSystem>();
        // With its own automatic start off, the particle system can be running only because
        // PlayOnEnable started it.
        particles->playOnAwake = false;
        go->AddComponent<game::PlayOnEnable>()->soundFx = "confirmMenu";
        // This object has neither a particle system nor a sound name, and enabling it must still
        // work.
        GameObject::Create("Quiet")->AddComponent<game::PlayOnEnable>();
    }
    EXPECT_TRUE(particles->isPlaying());
    auto* audio = game::AudioManager2::Instance();
    ASSERT_EQ(audio->audioSourcesSFX.size(), 1u) << "the object without a sound plays none";
    EXPECT_TRUE(audio->audioSourcesSFX[0]->isPlaying());
    EXPECT_FLOAT_EQ(audio->audioSourcesSFX[0]->volume, 0.5f);

    PlayerPrefs::SetFloat("SFX_VOLUME_KEY", 0.2f);
    // Stopped first, so that finding it playing after the enable proves a new start and not a
    // leftover.
    particles->Stop(true, true);
    particles->gameObject()->SetActive(false);
    particles->gameObject()->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    // The first sound is still playing, so the second enable brings the total to two.
    EXPECT_EQ(PlayingEffects(), 2);
}

TEST_F(TriggerEffectsTest, ImageScaleTickPulsesFromItsRestingScaleOnEveryBeat) {
    auto* go = GameObject::Create("Logo");
    // A resting scale other than 1 tells a return to rest from a reset to the default. It is set
    // before the component is added, so the pulse takes 2 as its rest.
    go->transform()->SetLocalScale({2, 2, 1});
    auto* pulse = go->AddComponent<game::ImageScaleTick>();
    pulse->scale = {3, 3};
    // This is the length of one direction: 0.5 s up to 3 and 0.5 s back to 2, a full second for
    // the pulse.
    pulse->time = 0.5f;
    auto scaleX = [go] { return go->transform()->localScale().x; };

    // The limits are wide, so the check holds for different easing curves but fails if the scale
    // jumps straight to either end.
    auto midway = [&] { return scaleX() > 2.2f && scaleX() < 2.95f; };
    pulse->Tick(100);
    StepSeconds(0.25);
    EXPECT_TRUE(midway()) << scaleX();
    StepSeconds(0.25);
    EXPECT_NEAR(scaleX(), 3.0f, 0.05f);
    StepSeconds(0.5);
    EXPECT_NEAR(scaleX(), 2.0f, 0.05f) << "back at rest";
    // The pulse target has just x and y, so z must keep its own value.
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1.0f);

    pulse->Tick(100);
    StepSeconds(0.4);
    pulse->Tick(100);  // a beat during a pulse starts it again from rest
    // Read before any frame runs, so the reset is part of Tick itself. If Tick took the current
    // scale as the new rest, early beats would make the logo grow step by step.
    EXPECT_FLOAT_EQ(scaleX(), 2.0f);
    StepSeconds(0.25);
    EXPECT_TRUE(midway()) << scaleX();
    // Disabled 0.25 s into a pulse, while the scale is still between its two ends.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(scaleX(), 2.0f) << "a pulse cut off by disabling settles at rest";
    go->SetActive(true);
    EXPECT_FLOAT_EQ(pulse->restingScale().x, 2.0f);
    // Long enough for a pulse that had survived the disable to move the scale again.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(scaleX(), 2.0f) << "nothing left running";
}

TEST_F(TriggerEffectsTest, ImageScaleTickFollowsItsBeatClock) {
    auto* go = GameObject::Create("Logo");
    auto* pulse = go->AddComponent<game::ImageScaleTick>();
    pulse->scale = {1.5f, 1.5f};
    // A whole pulse lasts 0.2 s, so it is over well before the next beat a second later and the
    // pulses can be told apart.
    pulse->time = 0.1f;
    {
        ConstructionScope scope;
        auto* clock = GameObject::Create("Clock")->AddComponent<game::BPMTick>();
        clock->bpm = 60;
        clock->listTick.emplace_back(go);
    }
    int pulses = 0;
    float last = 1.0f;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const float x = go->transform()->localScale().x;
        // Counts the moment the scale leaves rest. A pulse lasts several frames, so counting each
        // frame above 1 would give far more than one for it.
        if (x > 1.0f && last <= 1.0f) ++pulses;
        last = x;
    }
    // 150 frames at 60 Hz make 2.5 s, and at 60 beats a minute the beats fall at 0, 1 and 2 s.
    EXPECT_EQ(pulses, 3) << "one pulse a second over 2.5 s";
}

TEST_F(TriggerEffectsTest, AnimationControllerPlaysStatesNamedLikeClips) {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    auto controller = AnimatorController::Create("Crowd");
    for (const char* name : {"Idle", "Cheer", "Wave"}) {
        clips.push_back(AnimationClip::Create(name, 1.0f, true));
        // Each state takes its clip's name, which is the link the player relies on to get from a
        // clip to a state.
        controller->AddState(name, clips.back());
    }
    auto* go = GameObject::Create("Crowd");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* player = go->AddComponent<game::AnimationController>();
    player->animationClips = clips;
    auto state = [animator] { return std::string(animator->GetCurrentAnimatorStateInfo().name); };

    // This call comes before the first frame, when the player does not have its animator yet. It
    // is dropped and not kept for later, so the same call has to be made again below.
    player->PlayAnimation(clips[2].get());
    Step();
    EXPECT_EQ(state(), "Idle") << "nothing before the machine is cached at start";

    player->PlayAnimation(clips[2].get());
    Step();
    EXPECT_EQ(state(), "Wave");

    // A fixed seed makes the picks repeatable. Forty draws among three clips would miss one of
    // them less than once in a million runs.
    Random::InitState(3);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        player->PlayRandomAnimation();
        Step();
        seen.insert(state());
    }
    EXPECT_EQ(seen.size(), 3u) << "every clip can be picked";

    // As a scene event binds it: the clip travels as the call's argument.
    Event<> onCheer;
    onCheer.AddPersistent(player, "PlayAnimation", Ref<Object>(clips[1].get()));
    onCheer.AddPersistent(player, "PlayRandomAnimation");
    // The random call runs second and could replace Cheer with another state. With one clip left
    // in the list, both calls lead to the same state.
    player->animationClips = {clips[1]};
    onCheer.Invoke();
    Step();
    EXPECT_EQ(state(), "Cheer");

    Event<> wrong;
    // The argument is passed as a plain Object, so its type is checked when the call runs. A game
    // object is refused with a log entry and the state stays as it was.
    wrong.AddPersistent(player, "PlayAnimation", Ref<Object>(go));
    wrong.Invoke();
    Step();
    EXPECT_EQ(state(), "Cheer");
    EXPECT_TRUE(logs->Contains("not an animation clip"));
}

}  // namespace
