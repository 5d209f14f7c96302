// Sliders, toggles and scroll views: their values, their events, and what taps and drags do.

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using K = RawInputEvent::Kind;

namespace {

class WidgetTest : public testing_support::UiTest {
protected:
    RectTransform* Child(const char* name, Transform* parent) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->Stretch();
        return rt;
    }
};

TEST_F(WidgetTest, SliderValuesClampRoundAndNotifyOnlyOnChange) {
    Image* bg = Box("Slider", {360, 640}, {400, 40});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Child("Fill", bg->transform());
    slider->fillRect = fill;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->SetValue(15);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.5f, 1)) << "the fill covers the value's share";
    slider->SetValue(25);
    slider->SetValue(25);
    slider->SetValueWithoutNotify(12);
    slider->wholeNumbers = true;
    slider->SetValue(13.6f);
    EXPECT_EQ(heard, (std::vector<float>{15, 20, 14}));
    EXPECT_FLOAT_EQ(slider->value(), 14);
}

TEST_F(WidgetTest, PressingAndDraggingASliderSetsItsValue) {
    Image* bg = Box("Slider", {360, 640}, {400, 40});  // x 160..560
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    slider->fillRect = Child("Fill", bg->transform());
    Touch(K::PointerDown, {260, 640});
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
    Touch(K::PointerMove, {270, 640});  // drags from the first pixel
    Step();
    EXPECT_NEAR(slider->value(), 0.275f, 1e-5);
    Touch(K::PointerMove, {900, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Touch(K::PointerUp, {900, 640});
    Step();
    slider->direction = Slider::Direction::RightToLeft;
    Tap({460, 640});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
}

TEST_F(WidgetTest, ATapTogglesAndAGroupKeepsOneOn) {
    auto* groupGo = GameObject::Create("Group", canvas->transform());
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* a = Box("A", {200, 200})->gameObject()->AddComponent<Toggle>();
    Toggle* b = Box("B", {500, 200})->gameObject()->AddComponent<Toggle>();
    Image* mark = Box("Mark", {500, 300});
    b->graphic = mark;
    a->SetGroup(group);
    b->SetIsOnWithoutNotify(false);
    b->SetGroup(group);
    Step();
    std::vector<std::string> heard;
    a->onValueChanged.AddListener([&](bool on) { heard.push_back(std::string("A ") + (on ? "on" : "off")); });
    b->onValueChanged.AddListener([&](bool on) { heard.push_back(std::string("B ") + (on ? "on" : "off")); });
    EXPECT_FLOAT_EQ(mark->tint.a, 0.0f) << "the check mark of an off toggle is hidden";
    Tap({500, 200});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FLOAT_EQ(mark->tint.a, 1.0f);
    Tap({500, 200});
    EXPECT_TRUE(b->isOn()) << "without allowSwitchOff the last toggle on stays on";
    EXPECT_EQ(heard, (std::vector<std::string>{"A off", "B on"}));
    group->allowSwitchOff = true;
    Tap({500, 200});
    EXPECT_FALSE(group->AnyTogglesOn());
}

class ScrollTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Image* view = Box("View", {360, 640}, {400, 400});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto* go = GameObject::Create("Content", view->transform());
        content = go->AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1400});  // 1000 units more than the view shows
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the top of the content shows first";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 750);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
}

TEST_F(ScrollTest, DraggingScrollsAndTheContentSpringsBackInside) {
    Touch(K::PointerDown, {360, 500});
    Step();
    for (int y = 520; y <= 700; y += 20) {
        Touch(K::PointerMove, {360, float(y)});
        Step();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3) << "the content follows the finger";
    Touch(K::PointerUp, {360, 700});
    Step();
    scroll->StopMovement();
    // Dragged down past the top, elastic content gives less and comes back.
    Touch(K::PointerDown, {360, 700});
    Step();
    Touch(K::PointerMove, {360, 300});
    Step();
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -200);
    Touch(K::PointerUp, {360, 300});
    StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollTest, AButtonInTheListDoesNotClickWhenTheListIsDragged) {
    Image* cell = Box("Cell", {0, -100}, {300, 100}, content);
    int clicks = 0;
    auto* toggle = cell->gameObject()->AddComponent<Toggle>();
    toggle->onValueChanged.AddListener([&](bool) { ++clicks; });
    Vector3 corners[4];
    cell->rectTransform()->GetWorldCorners(corners);
    Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Touch(K::PointerDown, at);
    Step();
    Touch(K::PointerMove, {at.x, at.y + 60});
    Step();
    Touch(K::PointerUp, {at.x, at.y + 60});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(content->anchoredPosition().y, 60) << "the drag went to the list (and it glides on)";
    scroll->StopMovement();
    Step();
    cell->rectTransform()->GetWorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(clicks, 1) << "a plain tap still toggles";
}

TEST_F(ScrollTest, AScrollbarShowsAndSetsThePosition) {
    Image* bar = Box("Bar", {600, 640}, {20, 400});
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->direction = Scrollbar::Direction::BottomToTop;
    scrollbar->handleRect = Child("Handle", bar->transform());
    scroll->verticalScrollbar = scrollbar;
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);  // binds the bar
    Step();
    EXPECT_NEAR(scrollbar->size(), 400.0f / 1400.0f, 1e-5);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
    scrollbar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 500);
}

}  // namespace
