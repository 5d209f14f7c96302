// The typewriter label and the counting number.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/NumberRunning.h"
#include "presentation/widgets/TextAnimation.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::NumberRunning;
using game::TextAnimation;

namespace {

class TextAndNumberTest : public testing_support::EngineTest {
protected:
    // The object is handed back inactive, so a test that finds it active after Play knows that
    // Play switched it on. hideAfter is how many seconds a finished line stays on screen; with 0
    // it goes as soon as the typing ends.
    TextAnimation* PlaceLyric(int hideAfter) {
        ConstructionScope scope;
        auto* go = GameObject::Create("Lyric");
        go->AddComponent<RectTransform>();
        auto* a = go->AddComponent<TextAnimation>();
        a->textUI = go->AddComponent<Text>();
        a->timeDisplayBeforeHide = hideAfter;
        go->SetActive(false);
        return a;
    }
    // The label is not wired by hand: the counter picks up the Text on its own object when it
    // starts, so n->text may be read only after the Step below. startRun needs that frame too, to
    // turn seconds into a number of frames.
    NumberRunning* PlaceCounter() {
        auto* go = GameObject::Create("Score");
        go->AddComponent<RectTransform>();
        go->AddComponent<Text>();
        auto* n = go->AddComponent<NumberRunning>();
        Step();  // starts (finds its label) and gives the frame a length
        return n;
    }
    // Runs frames until the counter stops; answers how many.
    int RunOut(NumberRunning* n) {
        int frames = 0;
        // The cap keeps a run that never ends from hanging the suite: it answers 100000, far above
        // the frame limits checked later.
        while (n->running() && frames < 100000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(TextAndNumberTest, TypesAtAFixedPaceThenHidesAtOnce) {
    TextAnimation* a = PlaceLyric(0);
    // Typing takes 0.05 s a character, so this line needs 1.0 s. The checks fall at 0.5 s (about
    // 10 typed), 0.95 s (still on screen) and 1.05 s (complete and hidden).
    const std::string line = "twenty chars of text";  // 20 characters
    a->Play(line);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->textUI->text, "");
    StepSeconds(0.5);
    EXPECT_GT(a->textUI->text.size(), 5u);
    EXPECT_LT(a->textUI->text.size(), 15u) << "about half typed";
    StepSeconds(0.45);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "still typing before 1.0 s";
    StepSeconds(0.1);
    EXPECT_EQ(a->textUI->text, line);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(TextAndNumberTest, RichTextTagsStayWholeAndAccentedLettersCountOnce) {
    TextAnimation* a = PlaceLyric(0);
    a->autoHideWhenFinish = false;
    const std::string line = "<color=#FF0000>Đường</color>";  // 27 code points, 33 bytes: 1.35 s
    const double start = Time::timeAsDouble;
    a->Play(line);
    while (Time::timeAsDouble < start + 1.3) {
        Step();
        const std::string& t = a->textUI->text;
        // rfind with position 0 is a starts-with test: the text may be empty or hold the whole
        // opening tag, but not a part of it.
        EXPECT_TRUE(t.empty() || t.rfind("<color=#FF0000>", 0) == 0) << t;
    }
    EXPECT_NE(a->textUI->text, line);
    StepSeconds(0.1);
    EXPECT_EQ(a->textUI->text, line);
    StepSeconds(1.0);
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(TextAndNumberTest, HidesSomeSecondsLaterUnlessANewLineArrives) {
    TextAnimation* a = PlaceLyric(2);
    a->Play("abcd");  // 0.2 s of typing
    StepSeconds(1.5);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    StepSeconds(0.8);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "2 s after the typing ended";

    a->Play("abcd");
    StepSeconds(1.5);
    // The first line would have hidden the label 2.2 s after its Play, which is 0.7 s into this
    // one. The check at 1.0 s is past that moment, so it fails if the old timer survives.
    a->Play("a longer second line");  // typing 1.0 s, then 2 s on screen
    StepSeconds(1.0);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "the first line's timer does not hide the second";
    StepSeconds(2.1);
    EXPECT_FALSE(a->gameObject()->activeSelf());

    a->isPlayAnimation = false;
    a->Play("at once");
    EXPECT_EQ(a->textUI->text, "at once");
    StepSeconds(3.0);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "only a typed line hides itself";
}

TEST_F(TextAndNumberTest, CountsInWholeStepsAndEndsExactlyOnTheTarget) {
    NumberRunning* n = PlaceCounter();
    int calls = 0;
    n->startRun(0, 1000, 1.0f, [&] { ++calls; });
    EXPECT_EQ(n->step(), 16) << "1000 / 60 frames, truncated";
    std::vector<std::string> labels;
    // One more full step from 992 would give 1008, past the target, so the last frame sets 1000
    // instead.
    while (n->running()) {
        Step();
        labels.push_back(n->text->text);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->numFrom, 1000);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0], "16");
    EXPECT_EQ(labels[1], "32");
    EXPECT_EQ(labels.back(), "1000");
    EXPECT_EQ(labels.size(), 63u) << "61 steps to 976, one to 992, then the end";
    Step(3);
    EXPECT_EQ(calls, 1);

    n->prefix = "+";
    n->suffix = " pts";
    n->isDotFormat = true;
    // 300 over 0.1 s is 300 / 6 frames = 50, and the sign follows the direction. calls carries on
    // from the first run, so 2 means one call per run.
    n->startRun(1500, 1200, 0.1f, [&] { ++calls; });  // down in steps of 50
    EXPECT_EQ(n->step(), -50);
    Step();
    EXPECT_EQ(n->text->text, "+1,450 pts");
    RunOut(n);
    EXPECT_EQ(n->text->text, "+1,200 pts");
    EXPECT_EQ(calls, 2);
}

TEST_F(TextAndNumberTest, DegenerateRunsEndCleanly) {
    NumberRunning* n = PlaceCounter();
    int calls = 0;
    n->startRun(5, 5, 1.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "at once";
    EXPECT_FALSE(n->running());

    const struct {
        const char* label;
        double from, to;
        float seconds;
        int maxFrames;
    } cases[] = {
        {"zero duration: one frame", 0, 1000, 0.0f, 1},
        {"zero duration down", 1000, 0, 0.0f, 1},
        {"duration not a number: steps of one", 0, 30, std::nanf(""), 31},
        {"tiny range over a long time: steps of one", 0, 3, 10.0f, 4},
        {"from a fraction", 0.5, 40.5, 0.1f, 8},
    };
    // A step that truncates to 0 would never arrive, so it becomes one: 3 over 10 s is 3 / 600
    // frames. From 0.5 to 40.5 in 6 frames the step is 6, which reaches 36.5 after six frames, and
    // the seventh ends on the target.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        calls = 0;
        n->startRun(c.from, c.to, c.seconds, [&] { ++calls; });
        EXPECT_NE(n->step(), 0);
        EXPECT_LE(RunOut(n), c.maxFrames);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(n->numFrom, c.to);
    }
    EXPECT_EQ(n->text->text, "40.5");
}

TEST_F(TextAndNumberTest, SceneBoundSettersChangeTheLabel) {
    NumberRunning* n = PlaceCounter();
    EXPECT_TRUE(InvokeOperation(*n, "setPrefix", std::string("x")));
    EXPECT_TRUE(InvokeOperation(*n, "setSuffic", std::string("!")));
    EXPECT_TRUE(InvokeOperation(*n, "setText", std::string("ready")));
    EXPECT_EQ(n->text->text, "ready");
    // The new run overwrites the text set by hand, now with prefix and suffix, and accepts a null
    // callback.
    n->startRun(1, 2, 0.0f, nullptr);
    Step();
    EXPECT_EQ(n->text->text, "x2!");
}
