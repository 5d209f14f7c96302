#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vector3;
namespace tween = engine::tween;

// 60 frames a second: one frame is 1/60 s of game time.
class TweenTest : public testing_support::EngineTest {
protected:
    engine::Transform* NewTransform(const char* name = "Tweened") { return engine::GameObject::Create(name)->transform(); }
    // Frames for a whole number of 60ths of a second.
    void StepFrames(int frames) { Step(frames); }
};

TEST_F(TweenTest, FloatTweenReachesItsEndAndRunsStartAndCompleteOnce) {
    float value = 2.0f;
    int starts = 0, completes = 0, updates = 0;
    tween::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&] { ++starts; })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completes; });
    Step(30);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_EQ(completes, 0);
    Step(30);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 60);
    Step(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueKindsInterpolateAndIntsRound) {
    int count = 0;
    engine::Color colour = engine::Color::black();
    engine::Vector2 v2{};
    tween::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    tween::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color::white().WithAlpha(0), 1.0f)
        .SetEase(Ease::Linear);
    tween::To([&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, engine::Vector2{2, -2}, 1.0f).SetEase(Ease::Linear);
    Step(27);  // 0.45 s
    EXPECT_EQ(count, 5);  // 4.5 rounds to the nearest
    EXPECT_NEAR(colour.r, 0.45f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.55f, 1e-4f);
    EXPECT_NEAR(v2.y, -0.9f, 1e-4f);
    Step(33);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(colour, engine::Color::white().WithAlpha(0));
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    // A zero-length move followed by a bounce back: the bounce starts from where the first put it.
    auto* line = NewTransform();
    line->SetLocalPosition({0, 3, 0});
    bool shown = false;
    tween::LocalMoveY(line, -10.0f, 0.0f).OnComplete([&] { shown = true; });
    tween::LocalMoveY(line, 3.0f, 0.5f).SetEase(Ease::InOutBounce);
    Step(1);
    EXPECT_TRUE(shown);
    EXPECT_LT(line->localPosition().y, -9.0f);
    Step(29);
    EXPECT_FLOAT_EQ(line->localPosition().y, 3.0f);

    // With a delay the value is read after the delay, not when the tween was made.
    float value = 0;
    tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(15);
    value = 5;  // changed by someone else during the delay
    Step(15);
    Step(15);
    EXPECT_NEAR(value, 7.5f, 0.2f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
    } cases[] = {
        {LoopType::Restart, 3, 75, 0.25f},     {LoopType::Yoyo, 2, 90, 0.5f},   {LoopType::Yoyo, 2, 105, 0.25f},
        {LoopType::Incremental, 3, 90, 1.5f}, {LoopType::Restart, 2, 120, 1.0f}, {LoopType::Yoyo, 2, 120, 0.0f},
        {LoopType::Incremental, 2, 200, 2.0f},
    };
    for (const Case& c : cases) {
        tween::KillAll();
        float value = 0;
        int steps = 0, completes = 0;
        tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Step(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f) << static_cast<int>(c.type) << " after " << c.frames;
        bool done = c.frames >= 60 * c.loops;
        EXPECT_EQ(completes, done ? 1 : 0);
        EXPECT_EQ(steps, done ? c.loops : c.frames / 60);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    float value = 0;
    int steps = 0;
    auto t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnStepComplete([&] { ++steps; });
    Step(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.Duration(), -1.0f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Step(1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceRunsPartsAndCallbacksInTimelineOrder) {
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
    auto part = [&](float& v, float duration, const char* name) {
        return tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnComplete([&log, name] { log.emplace_back(name); });
    };
    auto seq = tween::NewSequence();
    seq.Append(part(a, 0.5f, "a"))
        .Join(part(b, 0.25f, "b"))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.emplace_back("end-callback"); })
        .Insert(0.25f, part(c, 0.5f, "c"))
        .InsertCallback(0.1f, [&] { log.emplace_back("early"); })
        .Prepend(part(c, 0.0f, "first"))
        .OnComplete([&] { log.emplace_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Step(15);  // 0.25 s
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);  // the prepended instant part put c at 1; its own tween starts later
    Step(15);  // 0.5 s: a done, c halfway (c's start is read when it starts, from 1)
    EXPECT_FLOAT_EQ(a, 1.0f);
    Step(60);
    std::vector<std::string> expected = {"first", "early", "b", "a", "c", "end-callback", "done"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, LoopingSequenceRewindsItsPartsEachPass) {
    // The note blow-up: pulse five times, then grow.
    auto* note = NewTransform();
    auto pulse = tween::NewSequence();
    pulse.Append(tween::Scale(note, 1.3f, 0.15f).SetEase(Ease::Linear))
        .Append(tween::Scale(note, 1.0f, 0.15f).SetEase(Ease::Linear))
        .SetLoops(5);
    bool done = false;
    auto blowUp = tween::NewSequence();
    blowUp.Append(pulse).Append(tween::Scale(note, 3.0f, 0.2f)).OnComplete([&] { done = true; });
    EXPECT_NEAR(blowUp.Duration(), 1.7f, 1e-5f);
    Step(9);  // 0.15 s: at the top of the first pulse
    EXPECT_NEAR(note->localScale().x, 1.3f, 1e-3f);
    Step(9 + 18 * 4 - 9);  // 1.35 s: top of the fifth pulse
    EXPECT_NEAR(note->localScale().x, 1.3f, 1e-3f);
    Step(9);  // 1.5 s
    EXPECT_NEAR(note->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(done);
    Step(12);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(note->localScale().x, 3.0f);
}

TEST_F(TweenTest, KillCompleteAndLookups) {
    auto* t = NewTransform();
    int completes = 0, kills = 0;
    auto make = [&](float x) {
        return tween::LocalMoveX(t, x, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
            ++kills;
        });
    };

    make(10).SetId("mover");
    Step(30);
    EXPECT_TRUE(tween::IsTweening(t));
    EXPECT_TRUE(tween::IsTweening("mover"));
    EXPECT_FALSE(tween::IsTweening("other"));
    EXPECT_EQ(tween::Kill("mover"), 1);  // without completing: stays where it was
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween::IsTweening(t));

    make(20).SetId(7);
    Step(6);
    EXPECT_EQ(tween::Kill(7, true), 1);  // completing: jumps to the end first
    EXPECT_FLOAT_EQ(t->localPosition().x, 20.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);

    // Complete now, before the tween ever ran, by its target.
    auto mover = make(-4);
    EXPECT_EQ(tween::Complete(t), 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, -4.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(mover.IsActive());
    mover.Kill();  // a stale handle does nothing
    EXPECT_EQ(kills, 3);

    // An object id, as in "tween id: the camera".
    float size = 5;
    tween::To([&] { return size; }, [&](float v) { size = v; }, 2.0f, 1.0f).SetId(t->gameObject());
    EXPECT_TRUE(tween::IsTweening(t->gameObject()));
    EXPECT_FALSE(tween::IsTweening(t));  // the transform is neither its id nor its target
    EXPECT_EQ(tween::Kill(t->gameObject()), 1);

    // A shorthand given another target is found by that one, and still moves its transform.
    auto* owner = NewTransform("Owner");
    tween::LocalMoveX(t, 1.0f, 1.0f).SetTarget(owner);
    EXPECT_FALSE(tween::IsTweening(t));
    EXPECT_EQ(tween::Complete(owner), 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(TweenTest, EndlessTweenCompletesAtTheEndOfItsPass) {
    float value = 0;
    int completes = 0;
    auto t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Incremental)
                 .OnComplete([&] { ++completes; });
    Step(90);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    auto* t = NewTransform();
    engine::Ref<engine::Transform> gone(t);
    int callbacks = 0;
    tween::Move(t, {5, 5, 0}, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    auto seq = tween::NewSequence();
    seq.Append(tween::Scale(t, 2.0f, 1.0f)).SetTarget(t).OnComplete([&] { ++callbacks; });
    // A sequence without that target keeps running; its part on the gone object just stops writing.
    float other = 0;
    auto mixed = tween::NewSequence();
    mixed.Append(tween::Scale(NewTransform("Second"), 2.0f, 0.5f))
        .Join(tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f));
    Step(10);
    EXPECT_EQ(tween::ActiveCount(), 3);
    engine::Destroy(t->gameObject());
    engine::Destroy(engine::GameObject::Find("Second"));
    Step(60);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_FALSE(tween::IsTweening(gone));
}

TEST_F(TweenTest, TimeScaleZeroHoldsGameTimeButNotUnscaledTweens) {
    float scaled = 0, unscaled = 0;
    tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Step(6);
    float held = scaled;
    engine::Time::timeScale = 0.0f;
    Step(60);
    EXPECT_FLOAT_EQ(scaled, held);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    engine::Time::timeScale = 0.5f;  // slow motion stretches it: 0.4 s left takes 0.8 s
    Step(47);
    EXPECT_LT(scaled, 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, RotationBeyond360AndTheShortWay) {
    auto* spinner = NewTransform();
    tween::LocalRotate(spinner, {0, 0, 360}, 1.0f, tween::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Step(45);
    EXPECT_NEAR(spinner->localEulerAngles().z, 270.0f, 1e-2f);
    Step(45);
    EXPECT_NEAR(spinner->localEulerAngles().z, 540.0f, 1e-2f);
    Step(90);
    EXPECT_NEAR(spinner->localEulerAngles().z, 1080.0f, 1e-2f);

    auto* dial = NewTransform();
    dial->SetLocalEulerAngles({0, 0, 350});
    tween::LocalRotate(dial, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);  // through 360, not back through 180
    Step(30);
    EXPECT_NEAR(dial->localEulerAngles().z, 360.0f, 1e-2f);
    Step(30);
    EXPECT_NEAR(dial->localEulerAngles().z, 370.0f, 1e-2f);
}

TEST_F(TweenTest, ShakesAndPunchesStayNearTheStartAndReturnToIt) {
    auto* stage = NewTransform();
    stage->SetLocalPosition({1, 2, 0});
    int restored = 0;
    tween::ShakePosition(stage, 0.5f, Vector3{0.2f, 0.2f, 0}, 10, 90, true)
        .SetId("ScreenShake0position")
        .OnComplete([&] { ++restored; });
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        Step(1);
        Vector3 offset = stage->localPosition() - Vector3{1, 2, 0};
        largest = std::max(largest, offset.magnitude());
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_GT(largest, 0.01f);
    EXPECT_LE(largest, 0.2f * 1.4143f);
    // A second shake completes the first at once, which puts the stage back.
    EXPECT_EQ(tween::Complete("ScreenShake0position"), 1);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(stage->localPosition(), (Vector3{1, 2, 0}));

    auto* gun = NewTransform();
    gun->SetLocalEulerAngles({10, 0, 0});
    float lowest = 10;
    tween::PunchRotation(gun, {-5, 0, 0}, 0.1f, 2, 1.0f);
    for (int i = 0; i < 6; ++i) {
        Step(1);
        lowest = std::min(lowest, gun->localEulerAngles().x);
    }
    EXPECT_LT(lowest, 8.0f);
    EXPECT_GE(lowest, 5.0f);
    EXPECT_FLOAT_EQ(gun->localEulerAngles().x, 10.0f);
}

TEST_F(TweenTest, CallbacksMayStartKillAndCompleteTweens) {
    auto* t = NewTransform();
    // Scale out, then back when that completes (a beat pulse), and kill an unrelated tween.
    float other = 0;
    auto victim = tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 10.0f);
    tween::Scale(t, 2.0f, 0.25f).OnComplete([&] {
        victim.Kill();
        tween::Scale(t, 1.0f, 0.25f);
    });
    Step(15);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    EXPECT_FALSE(victim.IsActive());
    Step(15);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);

    // A sequence that kills itself from its own callback stops there.
    int after = 0;
    auto seq = tween::NewSequence();
    seq.AppendCallback([&] { tween::Kill("self"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { ++after; })
        .SetId("self");
    Step(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// Stands in for a text label: the text tween only needs a way to set the text.
class Label : public engine::ComponentOf<Label> {
public:
    std::string text;
    std::vector<std::string> history;
};
const engine::detail::PropertyAccess kLabelText{0, nullptr, nullptr, [](engine::Object& o, const std::string& t) {
                                                    auto& label = static_cast<Label&>(o);
                                                    label.text = t;
                                                    label.history.push_back(t);
                                                }};

TEST_F(TweenTest, TypewriterKeepsTagsWholeAndCountsLetters) {
    auto* label = engine::GameObject::Create("Lyric")->AddComponent<Label>();
    // Four letters (one of them two bytes long) in a colour tag: 0.2 s at 0.05 s a letter.
    bool done = false;
    engine::detail::MakeTextTween(label, kLabelText, "a<color=#FBEF73>bc</color>\xC3\xA2", 0.2f, true)
        .OnComplete([&] { done = true; });
    Step(12);
    ASSERT_TRUE(done);
    std::vector<std::string> expected = {"", "a<color=#FBEF73>", "a<color=#FBEF73>b",
                                         "a<color=#FBEF73>bc</color>", "a<color=#FBEF73>bc</color>\xC3\xA2"};
    EXPECT_EQ(label->history, expected);
    // Completing at once shows the whole line.
    engine::detail::MakeTextTween(label, kLabelText, "<b>hello</b>", 1.0f, true);
    Step(2);
    EXPECT_EQ(tween::Complete(label), 1);
    EXPECT_EQ(label->text, "<b>hello</b>");
}

TEST_F(TweenTest, DelayedCallAndPause) {
    int calls = 0;
    auto wait = tween::Delay(0.5f).OnComplete([&] { ++calls; });
    Step(15);
    wait.Pause();
    Step(60);
    EXPECT_EQ(calls, 0);
    wait.Play();
    Step(15);
    EXPECT_EQ(calls, 1);
}

}  // namespace
