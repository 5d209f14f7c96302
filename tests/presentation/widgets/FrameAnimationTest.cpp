// Frame-by-frame sprite animations and the check box drawn by two of them.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "presentation/widgets/CheckBoxAnimation.h"
#include "presentation/widgets/ImageAnimate.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::CheckBoxAnimation;
using game::ImageAnimate;

namespace {

// Cuts n sprites of 4 by 4 side by side from one texture and names them by index, such as f0, f1,
// f2. The tests identify the picture on show by that name alone. With n = 0 the list is empty.
std::vector<std::shared_ptr<Sprite>> Frames(int n, const char* prefix = "f") {
    std::vector<std::shared_ptr<Sprite>> out;
    auto texture = Texture2D::Create(4 * n, 4);
    for (int i = 0; i < n; ++i) {
        out.push_back(Sprite::Create(texture, {float(4 * i), 0, 4, 4}));
        out.back()->name = prefix + std::to_string(i);
    }
    return out;
}

class FrameAnimationTest : public testing_support::EngineTest {
protected:
    // Frames, timing and looping are all set before the scope closes, so the animation first
    // starts with its complete setup. Either target can be left out to test the image and the
    // renderer separately.
    ImageAnimate* Place(int frames, float timeChange, bool loop, bool withImage = true, bool withRenderer = true) {
        ConstructionScope scope;
        auto* go = GameObject::Create("Anim");
        if (withImage) go->AddComponent<Image>();
        if (withRenderer) go->AddComponent<SpriteRenderer>();
        auto* a = go->AddComponent<ImageAnimate>();
        a->spriteList = Frames(frames);
        a->timeChange = timeChange;
        a->isLoop = loop;
        return a;
    }

    // A dash means that the target exists but has no sprite yet, and an empty result means that
    // there is no target. With both present they must agree, and the image's name is returned.
    static std::string Shown(const ImageAnimate* a) {
        auto* image = a->GetComponent<Image>();
        auto* renderer = a->GetComponent<SpriteRenderer>();
        std::string s = image ? (image->sprite ? image->sprite->name : "-") : "";
        std::string r = renderer ? (renderer->sprite ? renderer->sprite->name : "-") : "";
        if (image && renderer) {
            EXPECT_EQ(s, r) << "the image and the renderer show the same frame";
        }
        return image ? s : r;
    }

    // Each change of the shown frame with its time after Play, for `seconds`.
    std::vector<std::pair<std::string, double>> Record(const ImageAnimate* a, double seconds, double start) {
        std::vector<std::pair<std::string, double>> changes;
        std::string last = Shown(a);
        // Changes are noticed once per stepped frame, so a recorded time can be up to one frame
        // later than the moment the picture was due.
        while (Time::timeAsDouble - start < seconds) {
            Step();
            std::string now = Shown(a);
            if (now != last) changes.emplace_back(now, Time::timeAsDouble - start);
            last = now;
        }
        return changes;
    }
};

}  // namespace

TEST_F(FrameAnimationTest, OneShotShowsEachFrameAfterOneFrameTimeAndStaysOnTheLast) {
    ImageAnimate* a = Place(4, 0.1f, false);
    Step();  // starts and plays
    const double start = Time::timeAsDouble - Time::deltaTime;  // the first frame's time is counted
    EXPECT_EQ(Shown(a), "-") << "nothing at once";
    // Recording starts from the dash, so the appearance of f0 counts as a change too. Four frames
    // therefore give four entries, due at 0.1, 0.2, 0.3 and 0.4 s. The rest of the second would
    // reveal an unwanted wrap.
    auto changes = Record(a, 1.0, start);
    ASSERT_EQ(changes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(changes[i].first, "f" + std::to_string(i));
        EXPECT_NEAR(changes[i].second, 0.1 * (i + 1), 1.0 / 60 + 1e-6) << i;
    }
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(Shown(a), "f3");
}

TEST_F(FrameAnimationTest, LoopWrapsBackToTheFirstFrame) {
    ImageAnimate* a = Place(3, 0.1f, true, false, true);  // a renderer only
    Step();
    // In 0.75 s at 0.1 s a frame, changes fall due at 0.1 up to 0.7 s, which makes seven. The
    // seventh is f0 for the third time, so the wrap is seen twice.
    auto changes = Record(a, 0.75, Time::timeAsDouble - Time::deltaTime);
    std::vector<std::string> names;
    for (auto& c : changes) names.push_back(c.first);
    EXPECT_EQ(names, (std::vector<std::string>{"f0", "f1", "f2", "f0", "f1", "f2", "f0"}));
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(FrameAnimationTest, StopJumpsToTheLastFrameAndPlayRestarts) {
    ImageAnimate* a = Place(4, 0.1f, true);
    Step();
    StepSeconds(0.15);
    // About 0.17 s have been played, so f0 is showing. Stop must skip to index 3 even though this
    // animation loops and has not come near its end.
    a->Stop();
    EXPECT_EQ(Shown(a), "f3");
    EXPECT_EQ(a->frameCounter(), 3);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(a), "f3") << "stopped";
    a->Play();
    // Play begins again from the start of the list: the picture stays on f3 until one full frame
    // time has passed, then f0 appears. 0.11 s is just enough for that one change.
    StepSeconds(0.11);
    EXPECT_EQ(Shown(a), "f0");
}

TEST_F(FrameAnimationTest, NothingHappensWithoutFramesTargetsOrAPositiveFrameTime) {
    // Each row removes one thing that playback needs. The row that is not a number matters by
    // itself, because such a value is false in every ordered comparison and a plain test for zero
    // or less would let it through.
    const struct {
        const char* label;
        int frames;
        float timeChange;
        bool image;
    } cases[] = {
        {"no frames", 0, 0.1f, true},
        {"no frame time", 3, 0.0f, true},
        {"negative frame time", 3, -1.0f, true},
        {"frame time not a number", 3, std::nanf(""), true},
        {"no image and no renderer", 3, 0.1f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The image flag is passed for both targets, so the last row has neither. Shown would
        // return an empty name there, which is why the dash is checked only when an image exists.
        ImageAnimate* a = Place(c.frames, c.timeChange, true, c.image, c.image);
        StepSeconds(0.5);
        if (c.image) {
            EXPECT_EQ(Shown(a), "-");
        }
        a->Stop();  // safe on an empty list too
        // Index 7 lies beyond even the three-frame lists. The call is there to show that an index
        // out of range is tolerated, whatever the setup.
        a->UpdateSprite(7);
        Destroy(a->gameObject());
    }
}

TEST_F(FrameAnimationTest, AMissingFrameKeepsThePreviousPictureAndWarnsOnce) {
    ImageAnimate* a = Place(3, 0.1f, true);
    a->spriteList[1] = nullptr;
    Step();
    // The loop reaches the empty slot twice in this time, at about 0.2 s and 0.5 s. A single
    // warning shows that the report is not repeated on each pass.
    StepSeconds(0.75);
    EXPECT_EQ(logs->Count(LogLevel::Warning), 1);
    // Showing the empty slot directly must not blank the picture either: the sprite already on
    // show stays.
    a->UpdateSprite(1);
    EXPECT_NE(Shown(a), "-");
}

TEST_F(FrameAnimationTest, CheckBoxShowsOneStateAndResetsTheOther) {
    ImageAnimate *on = nullptr, *off = nullptr;
    CheckBoxAnimation* box = nullptr;
    {
        ConstructionScope scope;
        auto* root = GameObject::Create("CheckBox");
        box = root->AddComponent<CheckBoxAnimation>();
        // The loop runs over the addresses of the two local pointers. Comparing slot with the
        // address of on picks the names, and the new component is written back through slot.
        // Automatic play is off, so only the check box starts anything.
        for (auto* slot : {&on, &off}) {
            auto* go = GameObject::Create(slot == &on ? "On" : "Off", root->transform());
            go->AddComponent<Image>();
            *slot = go->AddComponent<ImageAnimate>();
            (*slot)->spriteList = Frames(3, slot == &on ? "on" : "off");
            (*slot)->timeChange = 0.1f;
            (*slot)->isLoop = false;
            (*slot)->autoPlay = false;
        }
        box->enable = on;
        box->disable = off;
    }
    auto shown = [](ImageAnimate* a) {
        auto& s = a->GetComponent<Image>()->sprite;
        return s ? s->name : std::string("-");
    };

    box->Init(false);  // before the animations have started: the settings screen does this
    EXPECT_FALSE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());
    EXPECT_EQ(shown(off), "off2") << "jumps to the end without playing";
    EXPECT_EQ(shown(on), "on0") << "the hidden one is reset";
    Step();
    StepSeconds(0.5);
    EXPECT_EQ(shown(off), "off2");

    // Switching on shows the on object and plays it from the start, while the off object is hidden
    // and put back to its first frame. Init, in contrast, goes straight to the final picture.
    box->Toggle();
    EXPECT_TRUE(box->isEnable);
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_EQ(shown(off), "off0");
    EXPECT_TRUE(on->isPlaying());
    // Three frames take 0.3 s, so after 0.5 s the one-shot animation has finished and rests on its
    // last frame.
    StepSeconds(0.5);
    EXPECT_EQ(shown(on), "on2");
    EXPECT_TRUE(InvokeOperation(*box, "Toggle", {})) << "bound to the box's button";
    EXPECT_FALSE(box->isEnable);
}
