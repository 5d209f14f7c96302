// The option picker: one option shown at a time, ends that stop (hiding the button that would step
// past them) or wrap round, step callbacks with the new index, and a direct selection that
// reports nothing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "menus/CustomSelectOptionUI.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using game::CustomSelectOptionUI;

class CustomSelectOptionUITest : public testing_support::EngineTest {
protected:
    CustomSelectOptionUI* Make(bool wrap, bool selectionArea = false) {
        auto* picker = GameObject::Create("Picker")->AddComponent<CustomSelectOptionUI>();
        picker->isCircleLoop = wrap;
        for (int i = 0; i < 3; ++i) picker->optionObjs.emplace_back(GameObject::Create("Option" + std::to_string(i)));
        picker->btnNext = GameObject::Create("Next")->AddComponent<engine::Button>();
        picker->btnPrevious = GameObject::Create("Previous")->AddComponent<engine::Button>();
        if (selectionArea) picker->btnSelection = GameObject::Create("Area")->AddComponent<engine::Button>();
        // A listener bound before the picker starts is dropped, so a tap steps only once.
        picker->btnNext->onClick.AddListener([this] { ++stale; });
        picker->onNextAction = [this](int i) { reported.push_back(i); };
        picker->onPreviousAction = [this](int i) { reported.push_back(-1 - i); };
        Step();
        return picker;
    }
    static std::vector<bool> Shown(const CustomSelectOptionUI& picker) {
        std::vector<bool> shown;
        for (const auto& option : picker.optionObjs) shown.push_back(option->activeSelf());
        return shown;
    }
    static bool Visible(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeSelf(); }

    std::vector<int> reported;  // next: the index; previous: -1 - the index
    int stale = 0;
};

TEST_F(CustomSelectOptionUITest, WithoutWrapTheEndsStopAndHideTheButtonThatWouldPassThem) {
    CustomSelectOptionUI* picker = Make(false);
    EXPECT_EQ(picker->count, 3);
    EXPECT_EQ(picker->GetCurrentSelection(), 0);
    EXPECT_EQ(Shown(*picker), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Visible(picker->btnPrevious));
    EXPECT_TRUE(Visible(picker->btnNext));

    picker->btnPrevious->onClick.Invoke();  // at the first option: nothing
    picker->btnNext->onClick.Invoke();
    picker->btnNext->onClick.Invoke();
    EXPECT_EQ(picker->GetCurrentSelection(), 2);
    EXPECT_EQ(Shown(*picker), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Visible(picker->btnNext));
    EXPECT_TRUE(Visible(picker->btnPrevious));
    picker->Next();  // at the last option: nothing
    picker->btnPrevious->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<int>{1, 2, -2}));
    EXPECT_TRUE(Visible(picker->btnNext));
    EXPECT_EQ(stale, 0);
}

TEST_F(CustomSelectOptionUITest, WithWrapStepsGoRoundAndTheOptionAreaStepsForward) {
    CustomSelectOptionUI* picker = Make(true, true);
    picker->Previous();
    EXPECT_EQ(picker->GetCurrentSelection(), 2);
    picker->btnSelection->onClick.Invoke();
    EXPECT_EQ(picker->GetCurrentSelection(), 0);
    EXPECT_EQ(Shown(*picker), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(reported, (std::vector<int>{-3, 0}));
    EXPECT_TRUE(Visible(picker->btnNext));
    EXPECT_TRUE(Visible(picker->btnPrevious)) << "with wrap-around both buttons stay";
}

TEST_F(CustomSelectOptionUITest, ADirectSelectionOutOfRangeOrOfTheShownOptionChangesNothing) {
    CustomSelectOptionUI* picker = Make(false);
    for (int index : {-1, 3, 0}) {
        SCOPED_TRACE(index);
        picker->SetCurrentSelection(index);
        EXPECT_EQ(picker->GetCurrentSelection(), 0);
        EXPECT_EQ(Shown(*picker), (std::vector<bool>{true, false, false}));
    }
    picker->SetCurrentSelection(2);
    EXPECT_EQ(picker->GetCurrentSelection(), 2);
    EXPECT_EQ(Shown(*picker), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Visible(picker->btnNext));
    EXPECT_TRUE(reported.empty()) << "a direct selection calls no step callback";
}

}  // namespace
