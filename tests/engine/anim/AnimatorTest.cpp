/*
 * Plays small hand-built clips through the animator and the clip player and checks poses, state
 * changes and events. A typical test builds a controller, hangs it on an object beside an event
 * recorder, steps the engine and reads back the current state, the object's height or the recorded
 * calls. The singer's states have different heights, so a height also tells which state wrote it.
 * Steps are frames of 1/60 s: 15 of them are 0.25 s, half of a 0.5 s clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Records the animation events that reach it, with the form of the operation that took them.
class EventLog : public ComponentOf<EventLog> {
public:
    ENGINE_OPERATIONS;
    std::vector<std::string> calls;
    void HitInt(int n) { calls.push_back("int " + std::to_string(n)); }
    // Four characters are enough here: 1.5 prints as 1.500000 and is stored as 1.50.
    void HitFloat(float x) { calls.push_back("float " + std::to_string(x).substr(0, 4)); }
    void Say(const std::string& s) { calls.push_back("text " + s); }
    void Focus(Ref<Object> o) {
        auto* go = dynamic_cast<GameObject*>(o.get());
        calls.push_back("object " + (go ? go->name : std::string("none")));
    }
    void Ping() { calls.push_back("ping"); }
    void Swap(Ref<Object> o);
};

// Hit is listed twice, for int and for float; the kind of the event's argument decides which form
// runs, and the prefixes in calls show which it was. The table is static, so the returned pointer
// stays valid.
const OperationTable* EventLog::Operations() const {
    static const OperationTable table(
        Super::Operations(), {Op("Hit", &EventLog::HitInt), Op("Hit", &EventLog::HitFloat), Op("Say", &EventLog::Say),
                              Op("Focus", &EventLog::Focus), Op("Ping", &EventLog::Ping), Op("Swap", &EventLog::Swap)});
    return &table;
}

// Runs while the animator is handing out the clip's events, so it replaces the controller under
// the very clip that called it. It needs an Animator on the same object, which MakeAnimator
// provides.
void EventLog::Swap(Ref<Object> o) {
    auto* controller = dynamic_cast<AnimatorController*>(o.get());
    calls.push_back("swap");
    if (controller) GetComponent<Animator>()->SetRuntimeAnimatorController(controller->shared_from_this());
}

// The empty path means the animated object itself. The height runs in a straight line between the
// two keys: sing0, from 1 to 2 over 0.5 s, stands at 1.5 after 0.25 s. Equal ends give a constant
// height that marks a state.
std::shared_ptr<AnimationClip> HeightClip(const char* name, float length, float from, float to, bool loop = false) {
    auto clip = AnimationClip::Create(name, length, loop);
    clip->AddCurve("", "Transform", "localPosition.y", {{0, from}, {length, to}});
    return clip;
}

// Idle (looping, 1 s) by default; Sing0 (0.5 s) from any state on its trigger, back to idle at its end;
// Fall when Speed drops below 0.5.
std::shared_ptr<AnimatorController> SingerController() {
    auto c = AnimatorController::Create("Singer");
    c->AddTrigger("Sing0").AddFloat("IdleSpeed", 1.0f).AddFloat("Speed", 1.0f).AddBool("Happy").AddInt("Mood", 2);
    // Added first, which makes it the default state; moving this line would change where the tests
    // begin.
    c->AddState("Idle", HeightClip("idle", 1.0f, 0.0f, 0.0f, true)).speedParameter = "IdleSpeed";
    c->AddState("Sing0", HeightClip("sing0", 0.5f, 1.0f, 2.0f));
    c->AddState("Fall", HeightClip("fall", 1.0f, -1.0f, -1.0f));
    c->AddAnyStateTransition("Sing0").If("Sing0");
    // Exit times are fractions of the clip, so 1 is its end, here 0.5 s after entry.
    c->AddTransition("Sing0", "Idle").ExitTime(1.0f);
    c->AddTransition("Idle", "Fall").Less("Speed", 0.5f);
    return c;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    // Points log at the new object's recorder, so after a second call the first animator's events
    // can no longer be read through it.
    Animator* MakeAnimator(std::shared_ptr<AnimatorController> controller, const char* name = "Singer") {
        auto* go = GameObject::Create(name);
        log = go->AddComponent<EventLog>();
        auto* a = go->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(std::move(controller));
        return a;
    }
    float Height(Animator* a) { return a->transform()->localPosition().y; }
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsAStateThatReturnsAtItsExitTime) {
    Animator* a = MakeAnimator(SingerController());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step(10);
    a->SetTrigger("Sing0");
    EXPECT_TRUE(a->GetBool("Sing0"));
    Step(1);  // the trigger acts in the same frame's animator pass
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Sing0"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Sing0"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(Height(a), 1.0f);
    EXPECT_FALSE(a->GetBool("Sing0"));  // used up
    // The step above entered at time 0, so these 15 frames reach 0.25 s of 0.5 s: height 1 + 0.5.
    // The next 15 reach the end and the exit transition.
    Step(15);
    EXPECT_NEAR(Height(a), 1.5f, 1e-3f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
    Step(15);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(Height(a), 0.0f);

    // A trigger during the state restarts it (any-state transitions may lead to the same state).
    a->SetTrigger("Sing0");
    Step(20);
    a->SetTrigger("Sing0");
    Step(1);
    EXPECT_FLOAT_EQ(Height(a), 1.0f);
}

TEST_F(AnimatorTest, OnlyDefinedParametersOfTheRightTypeAreTouched) {
    Animator* a = MakeAnimator(SingerController());
    EXPECT_TRUE(a->HasParameter("Sing0"));
    EXPECT_TRUE(a->HasParameter("IdleSpeed"));
    EXPECT_FALSE(a->HasParameter("Sing7"));
    EXPECT_FALSE(a->HasParameter("sing0"));  // exact names only
    a->SetTrigger("Sing7");
    a->SetFloat("Nope", 3.0f);
    // Were this accepted as a trigger, the singer would have left Idle by the check below.
    a->SetBool("Sing0", true);    // a trigger is not a bool
    a->SetFloat("Mood", 9.0f);    // an int is not a float
    a->SetInteger("Mood", 5);
    a->ResetTrigger("Missing");
    Step(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(a->GetInteger("Mood"), 5);
    EXPECT_EQ(a->GetFloat("Nope"), 0.0f);

    ASSERT_EQ(a->parameterCount(), 5);
    EXPECT_EQ(a->parameters()[0].name, "Sing0");
    EXPECT_EQ(a->parameters()[0].type, AnimatorControllerParameterType::Trigger);
    EXPECT_EQ(a->parameters()[4].defaultInt, 2);

    // Without a controller everything is a harmless no-op.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Sing0");
    bare->Play("Idle");
    EXPECT_FALSE(bare->HasParameter("Sing0"));
    EXPECT_EQ(bare->parameterCount(), 0);
    EXPECT_TRUE(bare->GetCurrentAnimatorClipInfo(0).empty());
    Step(2);
}

TEST_F(AnimatorTest, FloatConditionsAndSpeedParameters) {
    Animator* a = MakeAnimator(SingerController());
    a->SetFloat("Speed", 0.6f);
    Step(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->SetFloat("Speed", 0.4f);
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_FLOAT_EQ(Height(a), -1.0f);

    // IdleSpeed multiplies the idle state's speed: at 2 the 1 s idle passes in half a second.
    Animator* b = MakeAnimator(SingerController(), "Second");
    b->SetFloat("IdleSpeed", 2.0f);
    Step(15);
    AnimatorStateInfo info = b->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(info.speed, 1.0f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
    Animator* a = MakeAnimator(SingerController());
    a->Play("Sing0", 0, 0.5f);
    a->speed = 0;  // a frozen pose, as the health-bar pose does
    Step(10);
    EXPECT_NEAR(Height(a), 1.5f, 1e-4f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    a->Play("Sing0", 0, 0.9f);
    Step(1);
    EXPECT_FLOAT_EQ(Height(a), 1.9f);
    // Speed is still 0, so leaving does not need time to pass, only a position at the exit time.
    a->Play("Sing0", 0, 1.0f);  // at its exit time: straight on to idle
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    a->speed = 1;
    a->Play("fall");  // by the name of the state's clip
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    Step(20);
    float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // A restart would drop the time to about one frame, below t, which is by now about a third of
    // the clip.
    a->Play("Fall");  // already playing: carries on
    Step(1);
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    a->Play("NoSuchState");
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "has no state NoSuchState"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
}

TEST_F(AnimatorTest, EventsKeepTheirArgumentKind) {
    auto clip = AnimationClip::Create("script", 1.0f);
    // Object arguments are names looked up from the animator: Target is its child, the leading
    // slash reaches Other beside it under Stage, and Nowhere gives a null object, though the
    // method is still called.
    clip->AddEvent(0.1f, "Hit", 3)
        .AddEvent(0.2f, "Hit", 1.5f)
        .AddEvent(0.3f, "Say", std::string("hello"))
        .AddObjectEvent(0.4f, "Focus", "Target")
        .AddObjectEvent(0.45f, "Focus", "/Other")
        .AddObjectEvent(0.46f, "Focus", "Nowhere")
        .AddEvent(0.5f, "Ping")
        .AddEvent(0.6f, "Unknown");
    auto c = AnimatorController::Create("Script");
    c->AddState("Run", clip);
    auto* stage = GameObject::Create("Stage");
    Animator* a = MakeAnimator(c);
    // The hierarchy is built after the controller is set, so the names have to be looked up later
    // than that.
    a->transform()->SetParent(stage->transform());
    GameObject::Create("Target", a->transform());
    GameObject::Create("Other", stage->transform());
    StepSeconds(0.7);
    std::vector<std::string> expected = {"int 3",        "float 1.50",   "text hello", "object Target",
                                         "object Other", "object none", "ping"};
    EXPECT_EQ(log->calls, expected);
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "Animation event Unknown of clip script found no receiver"));
    StepSeconds(1.0);
    EXPECT_EQ(log->calls.size(), expected.size());  // a clip that does not loop fires its events once
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenOnALongFrame) {
    auto loop = AnimationClip::Create("beat", 0.1f, true);
    loop->AddEvent(0.0f, "Ping").AddEvent(0.05f, "Hit", 1);
    auto c = AnimatorController::Create("Beat");
    c->AddState("Beat", loop);
    Animator* a = MakeAnimator(c);
    a->Update(0.0f);  // entering: the event at 0 fires
    EXPECT_EQ(log->calls, (std::vector<std::string>{"ping"}));
    log->calls.clear();
    // 0.37 s covers the passes ending at 0.1, 0.2 and 0.3 and then 0.07 s more. Hit falls at 0.05,
    // 0.15, 0.25 and 0.35 and Ping at each new start, which gives four and three calls in time
    // order.
    a->Update(0.37f);  // more than three and a half passes in one frame
    std::vector<std::string> expected = {"int 1", "ping", "int 1", "ping", "int 1", "ping", "int 1"};
    EXPECT_EQ(log->calls, expected);

    auto once = AnimationClip::Create("once", 0.3f);
    once->AddEvent(0.1f, "Hit", 1).AddEvent(0.2f, "Hit", 2).AddEvent(0.3f, "Hit", 3);
    auto d = AnimatorController::Create("Once");
    d->AddState("Once", once);
    Animator* b = MakeAnimator(d, "Once");
    // One frame far longer than the 0.3 s clip: no event is lost, not even the one exactly at the
    // end. By now log belongs to this second animator.
    b->Update(5.0f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"int 1", "int 2", "int 3"}));
}

TEST_F(AnimatorTest, ControllerSwapFromAnEventStartsTheNewDefaultState) {
    auto second = AnimatorController::Create("Second");
    second->AddTrigger("Confirm");
    second->AddState("Rest", HeightClip("rest", 2.0f, 5.0f, 5.0f));
    second->AddState("Extra", HeightClip("extra", 0.25f, 0.0f, 1.0f));
    auto first = AnimationClip::Create("swapper", 1.0f);
    // The cast makes the controller an object argument, the kind Swap takes. Ping lies after the
    // swap, so a call of it would mean that the old clip went on playing.
    first->AddEvent(0.2f, "Swap", std::static_pointer_cast<Object>(second)).AddEvent(0.3f, "Ping");
    auto c = AnimatorController::Create("First");
    c->AddTrigger("Sing0");
    c->AddState("Start", first);
    Animator* a = MakeAnimator(c);
    StepSeconds(0.5);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"swap"}));  // the old clip's later event never fires
    EXPECT_EQ(a->runtimeAnimatorController(), second);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Rest"));
    EXPECT_FLOAT_EQ(Height(a), 5.0f);
    EXPECT_TRUE(a->HasParameter("Confirm"));
    EXPECT_FALSE(a->HasParameter("Sing0"));
    const auto& clips = a->runtimeAnimatorController()->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name, "rest");
    EXPECT_FLOAT_EQ(clips[1]->length, 0.25f);
    auto info = a->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].clip->name, "rest");
}

TEST_F(AnimatorTest, ReEnablingStartsOverUnlessStateIsKept) {
    Animator* a = MakeAnimator(SingerController());
    a->SetFloat("Speed", 0.1f);
    Step(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    a->gameObject()->SetActive(false);
    // No step lies between this and the checks, so the reset comes from the switch itself. Speed
    // must go back to 1 as well, since at 0.1 the animator would soon be in Fall again.
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.0f);

    a->keepAnimatorStateOnDisable = true;
    a->Play("Sing0", 0, 0.5f);
    a->gameObject()->SetActive(false);
    Step(5);  // an inactive animator does not advance
    a->gameObject()->SetActive(true);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, LoopingExitTimeFiresEachPassAndUnscaledTimeIgnoresTheTimeScale) {
    auto c = AnimatorController::Create("Blink");
    c->AddBool("Blink");
    c->AddState("Open", HeightClip("open", 1.0f, 0, 0, true));
    c->AddState("Shut", HeightClip("shut", 0.1f, 3, 3));
    // Both must hold: the pass crosses its half and Blink is set. On a looping state the exit time
    // comes round once in each pass.
    c->AddTransition("Open", "Shut").ExitTime(0.5f).If("Blink");
    c->AddTransition("Shut", "Open").ExitTime(1.0f);
    Animator* a = MakeAnimator(c);
    a->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::timeScale = 0;
    a->SetBool("Blink", true);
    // 29 frames are 0.483 s, just short of the half at 0.5 s; two more make 0.517 s.
    Step(29);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    Step(2);  // crossed half way through the pass
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Shut"));
    // Shut lasts 0.1 s, which is 6 frames, so 7 are enough to reach its end and go back.
    Step(7);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    a->SetBool("Blink", false);
    // 60 frames are a full pass, so the exit time is crossed again and only the cleared Blink
    // holds the state.
    Step(60);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST_F(AnimatorTest, CurvesDriveChildrenColoursSpritesAndActiveFlags) {
    auto clip = AnimationClip::Create("show", 1.0f);
    auto frame0 = Sprite::Create(nullptr, {0, 0, 8, 8});
    auto frame1 = Sprite::Create(nullptr, {8, 0, 8, 8});
    // Colours and scales blend between keys, while sprites and active flags hold the last key: at
    // 0.25 s green is 0.75 and scale 1.5, but the sprite is still frame0. The last two curves have
    // no target and must not disturb the others.
    clip->AddColorCurve("body", "SpriteRenderer", {{0, Color::white()}, {1, Color{1, 0, 0, 0}}})
        .AddSpriteCurve("body", "SpriteRenderer", {{0, frame0}, {0.5f, frame1}})
        .AddActiveCurve("badge", {{0, false}, {0.5f, true}})
        .AddVectorCurve("body", "Transform", "localScale", {{0, {1, 1, 1}}, {1, {3, 3, 3}}})
        .AddCurve("missing/child", "Transform", "localPosition.x", {{0, 1}})
        .AddCurve("", "Nothing", "at.all", {{0, 1}});
    auto c = AnimatorController::Create("Show");
    c->AddState("Show", clip);
    Animator* a = MakeAnimator(c);
    auto* body = GameObject::Create("body", a->transform());
    auto* renderer = body->AddComponent<SpriteRenderer>();
    auto* badge = GameObject::Create("badge", a->transform());
    a->Rebind();  // the children came after the controller
    StepSeconds(0.25);
    EXPECT_NEAR(renderer->color.g, 0.75f, 0.02f);
    EXPECT_EQ(renderer->sprite, frame0);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_NEAR(body->transform()->localScale().x, 1.5f, 0.05f);
    StepSeconds(0.5);
    EXPECT_EQ(renderer->sprite, frame1);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(AnimatorTest, ClipPlayerPlaysOnceAndStops) {
    auto clip = HeightClip("pop", 0.5f, 0.0f, 1.0f);
    // Sits exactly at the end, so the player must not stop before the last event is fired.
    clip->AddEvent(0.5f, "Ping");
    auto* go = GameObject::Create("Popper");
    auto* events = go->AddComponent<EventLog>();
    auto* player = go->AddComponent<Animation>();
    player->clip = clip;
    Step(1);  // starts playing when the component starts
    EXPECT_TRUE(player->isPlaying());
    StepSeconds(0.6);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.0f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"ping"}));
    player->Play();
    StepSeconds(0.25);
    EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 0.05f);
}

TEST_F(AnimatorTest, ClonedAnimatorStartsAfresh) {
    auto* tmpl = MakeAnimator(SingerController(), "Template");
    // Puts the template in a state other than the default, so a copied playing state would show.
    tmpl->Play("Fall");
    Step(2);
    GameObject* copy = Instantiate(tmpl->gameObject());
    auto* a = copy->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->runtimeAnimatorController(), tmpl->runtimeAnimatorController());
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Triggers belong to one animator: the copy sings while the template stays in Fall, though
    // both share the controller.
    a->SetTrigger("Sing0");
    Step(1);
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().y, 1.0f);
    EXPECT_TRUE(tmpl->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
}

}  // namespace
