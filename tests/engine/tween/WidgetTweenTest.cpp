// The shorthand tweens of interface widgets, sprites and the camera write the property they name.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Starts shorthand tweens on components of newly made objects, steps the engine and compares each
// property partway and at the end. The numbers rest on a step lasting a sixtieth of a second, so
// Step(30) lands in the middle of a one-second tween. With a linear ease the value there is the
// mean of start and target, which also makes the components' default values part of what is
// expected. Make builds the widgets, while other objects are created in the tests themselves.
class WidgetTweenTest : public testing_support::EngineTest {
protected:
    // The rectangle goes on before T, so a widget has it from the moment it is added. A null
    // parent makes the object a root.
    template <class T>
    T* Make(const char* name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->AddComponent<RectTransform>();
        return go->AddComponent<T>();
    }
};

TEST_F(WidgetTweenTest, GraphicsFadeAndColourWithoutTouchingTheOtherChannels) {
    auto* image = Make<Image>("Icon");
    // Red starts at 0.2 and must still be 0.2 halfway through the fade, which a tween writing the
    // whole colour would fail.
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* label = Make<Text>("Label");
    auto* group = Make<CanvasGroup>("Panel");
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    tween::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    tween::FillAmount(image, 0.25f, 1.0f).SetEase(Ease::Linear);
    tween::ColorTo(label, Color::red(), 1.0f).SetEase(Ease::Linear);
    tween::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    // Here the target's alpha counts too: from 1 to 0.5 it passes 0.75 at the half.
    tween::ColorTo(sprite, Color{0, 0, 0, 0.5f}, 1.0f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    // From 1 down to 0.25, half the way is 1 - 0.375 = 0.625, while the fade runs on the same
    // image.
    EXPECT_NEAR(image->fillAmount, 0.625f, 1e-4f);
    EXPECT_NEAR(label->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);
    Step(30);
    EXPECT_EQ(label->color, Color::red());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FALSE(tween::IsTweening(image));
}

TEST_F(WidgetTweenTest, ToastRisesWithQuadraticEaseOut) {
    auto* toast = GameObject::Create("Toast")->AddComponent<RectTransform>();
    toast->SetAnchoredPosition({10, 100});
    tween::AnchorPosY(toast, 150.0f, 2.5f).SetEase(Ease::OutQuad).SetId(toast->gameObject());
    // Half of the 2.5 s: ease-out gives 1 - (1 - 0.5)^2 = 0.75, so y is 100 + 0.75 * 50 = 137.5.
    StepSeconds(1.25);
    EXPECT_NEAR(toast->anchoredPosition().y, 137.5f, 0.1f);
    EXPECT_FLOAT_EQ(toast->anchoredPosition().x, 10.0f);
    // The tween is only half done, so killing by its id still finds exactly one.
    EXPECT_EQ(tween::Kill(toast->gameObject()), 1);
}

TEST_F(WidgetTweenTest, SliderValueGoesThroughItsListeners) {
    auto* slider = Make<Slider>("Health");
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });
    tween::Value(slider, 0.8f, 0.5f);
    Step(30);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    // The 0.5 s last 30 frames; the bound lets one of them pass without a change.
    EXPECT_GE(changes, 29);
}

TEST_F(WidgetTweenTest, ScrollPositionCameraSizeAndVolume) {
    auto* scroll = Make<ScrollRect>("Map");
    scroll->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    auto* content = GameObject::Create("Content", scroll->transform())->AddComponent<RectTransform>();
    // The content is 200 units taller than the view, which gives the normalized position a
    // distance to cover.
    content->SetSizeDelta({100, 300});
    scroll->content = content;
    scroll->SetVerticalNormalizedPosition(0.0f);
    tween::VerticalNormalizedPos(scroll, 1.0f, 1.0f).SetEase(Ease::Linear);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    tween::OrthoSize(camera, 2.5f, 1.0f).SetEase(Ease::Linear);
    auto* source = GameObject::Create("Note")->AddComponent<AudioSource>();
    tween::Volume(source, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 3.75f, 1e-4f);
    EXPECT_NEAR(source->volume, 0.5f, 1e-4f);
    Step(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(WidgetTweenTest, TypewriterOnALabel) {
    auto* label = Make<Text>("Dialog");
    label->text = "old line";
    bool done = false;
    // 20 characters at 0.05 s each: 1 s.
    tween::TypeText(label, "<color=#FBEF73>Hello</color> there, friends", 1.0f).OnComplete([&] { done = true; });
    // The old line goes as soon as the tween is made, before any frame runs.
    EXPECT_EQ(label->text, "");
    Step(30);
    // Half of the 20 characters is 10: "Hello" and " ther". The tags come through whole and are
    // not counted.
    EXPECT_EQ(label->text, "<color=#FBEF73>Hello</color> ther");
    Step(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(label->text, "<color=#FBEF73>Hello</color> there, friends");
}

}  // namespace
