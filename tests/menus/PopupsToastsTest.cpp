// The scene's message box, the sliding panel and the rising toasts with their pool.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CommonPopup.h"
#include "menus/Popup.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "menus/ToastManager.h"
#include "tests/support/EngineTest.h"

using game::CommonPopup;
using game::ToastManager;

namespace {

// Each test builds what it needs under one canvas: the message box from its prefab, a sliding
// panel by hand, or a holder in which ToastManager places its toasts. Calls that act at once are
// checked straight away, while movement, waits and the return to the pool are checked after
// simulated time. The toast tests read the manager's pool lists directly to see which objects are
// in use and which are free.
class PopupsToastsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    // The popup is fetched through CommonPopup::ins, not from Instantiate, so it must have
    // registered itself by the end of this frame.
    CommonPopup* MakePopup() {
        engine::Instantiate(engine::Resources::LoadPrefab("CommonPopup"), canvas->transform());
        Step();
        return CommonPopup::ins.get();
    }
    // Toasts need this holder in the scene; the test that skips it expects an error and no toast.
    void MakeHolder() {
        auto* holder = engine::GameObject::Create("Toasts", canvas->transform());
        holder->AddComponent<engine::RectTransform>()->Stretch();
        holder->AddComponent<game::ToastHolder>();
    }
    // This looks at the whole hierarchy, so a button of a hidden popup also counts as not visible.
    // A check that a button is hidden therefore means something only while the popup is shown.
    static bool Visible(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(PopupsToastsTest, EachShowSetsItsButtonsAndHidesTheOthers) {
    CommonPopup* popup = MakePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    std::vector<int> pressed;
    popup->Show("Title", "Three", "One", [&] { pressed.push_back(1); }, "Two", [&] { pressed.push_back(2); }, "Three",
                [&] { pressed.push_back(3); }, false);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(Visible(popup->button1) && Visible(popup->button2) && Visible(popup->button3));
    EXPECT_FALSE(Visible(popup->button4));
    EXPECT_EQ(popup->button3Text->text, "Three");

    // This show names one button, so the second and third left from the show before must
    // disappear.
    popup->Show("ERROR", "No ads found.", "OK", [&] { pressed.push_back(9); }, true);
    EXPECT_EQ(popup->titleText->text, "ERROR");
    EXPECT_TRUE(Visible(popup->button1));
    EXPECT_FALSE(Visible(popup->button2) || Visible(popup->button3) || Visible(popup->button4));
    popup->button1->Press();
    // Only 9 is recorded: the new action replaced the earlier one on button1 and was not added to
    // it.
    EXPECT_EQ(pressed, std::vector<int>{9});
    EXPECT_TRUE(popup->IsShown()) << "an action does not close the popup by itself";

    // The form without buttons changes the texts and leaves both the visible button and its
    // action, so the next press records a second 9.
    popup->Show("Again", "Texts only", false);
    EXPECT_EQ(popup->messageText->text, "Texts only");
    EXPECT_TRUE(Visible(popup->button1));
    EXPECT_FALSE(Visible(popup->button2));
    popup->button1->Press();
    EXPECT_EQ(pressed, (std::vector<int>{9, 9})) << "the buttons keep what the last show left";
}

TEST_F(PopupsToastsTest, ATouchOutsideClosesOnlyWhenAllowed) {
    CommonPopup* popup = MakePopup();
    popup->Show("T", "M", "OK", nullptr, false);
    // The last argument of Show decides whether this press closes the popup: ignored with false,
    // obeyed with true.
    popup->buttonClose->Press();
    EXPECT_TRUE(popup->IsShown());
    popup->button1->Press();  // no action: nothing happens
    popup->Show("T", "M", "OK", nullptr, true);
    popup->buttonClose->Press();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(PopupsToastsTest, APanelReShownJumpsToItsHiddenPlaceAndComesBack) {
    auto* go = engine::GameObject::Create("Panel", canvas->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* hidden = engine::GameObject::Create("Hidden", canvas->transform())->AddComponent<engine::RectTransform>();
    auto* shown = engine::GameObject::Create("Shown", canvas->transform())->AddComponent<engine::RectTransform>();
    hidden->SetAnchoredPosition({0, -900});
    shown->SetAnchoredPosition({0, 40});
    auto* popup = go->AddComponent<game::Popup>();
    popup->hidePos = hidden;
    popup->showPos = shown;
    Step();
    popup->showPopup();
    EXPECT_TRUE(popup->isShow());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 40}));
    // The coroutine runs up to its first wait inside StartCoroutine, so the panel is already at y
    // -900 before any frame has passed.
    popup->StartCoroutine(popup->ReShow());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, -900}));
    EXPECT_FALSE(popup->isShow());
    // The wait is bracketed: still hidden after 0.1 s, shown again by 0.25 s.
    StepSeconds(0.1);
    EXPECT_FALSE(popup->isShow());
    StepSeconds(0.15);
    EXPECT_TRUE(popup->isShow());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 40}));
}

TEST_F(PopupsToastsTest, WithoutAHolderThereIsNoToast) {
    int done = 0;
    ToastManager::Instance()->showToast("Nobody sees this", 0, [&] { ++done; });
    // Three seconds would cover a toast's whole life, so a `done` of 0 means the callback is
    // dropped along with the toast.
    StepSeconds(3);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logs->Contains("Can not find toast holder. Please add one"));
    EXPECT_EQ(done, 0);
}

TEST_F(PopupsToastsTest, ToastsRiseStackNewestOnTopAndReturnToThePool) {
    MakeHolder();
    ToastManager* toasts = ToastManager::Instance();
    int done = 0;
    toasts->showToast("First", 0, [&] { ++done; });
    // The half second makes the first toast older, so the two are at different points of their
    // rise and end one after the other.
    StepSeconds(0.5);
    toasts->showToast("Second", 0, [&] { ++done; });
    ASSERT_EQ(toasts->pool.usedObjects.size(), 2u);
    // The used list keeps the order of showing, oldest first. The objects are kept so that reuse
    // can be recognised at the end.
    engine::GameObject* first = toasts->pool.usedObjects[0].get();
    engine::GameObject* second = toasts->pool.usedObjects[1].get();
    EXPECT_GT(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex());
    auto* rect = second->transformAs<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -400.0f);
    EXPECT_EQ(second->GetComponent<game::Toast>()->text->text, "Second");
    // 1.25 s into its life the second toast must have left its start at -400 but risen by less
    // than 50.
    StepSeconds(1.25);
    EXPECT_GT(rect->anchoredPosition().y, -400.0f);
    EXPECT_LT(rect->anchoredPosition().y, -350.0f);

    // By now the first toast is 3.25 s old and the second 2.75 s, so both have run their callbacks
    // and gone back to the pool.
    StepSeconds(1.5);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(toasts->pool.usedObjects.empty());
    EXPECT_EQ(toasts->pool.freeObjects.size(), 2u);

    toasts->showToast("Third", 0, nullptr);
    EXPECT_EQ(toasts->pool.usedObjects.size(), 1u);
    EXPECT_EQ(toasts->pool.freeObjects.size(), 1u) << "a pooled toast is used again";
    // The toast that went back first is handed out first, and the second stays free.
    EXPECT_EQ(toasts->pool.usedObjects[0].get(), first);
}

TEST_F(PopupsToastsTest, AToastBackgroundGrowsToItsTextAfterTwoPhysicsSteps) {
    MakeHolder();
    ToastManager* toasts = ToastManager::Instance();
    const std::string longText = "A message far longer than the toast template was drawn for, on two lines";
    toasts->showToast(longText, 0, nullptr);
    engine::GameObject* go = toasts->pool.usedObjects.back().get();
    auto* rect = go->transformAs<engine::RectTransform>();
    // Taken before any time passes, so this is still the template's own width.
    float before = rect->size().x;
    StepSeconds(0.1);
    auto* textRect = go->GetComponent<game::Toast>()->text->rectTransform();
    EXPECT_GT(textRect->size().x, before);
    // The background ends 10 units larger than the text in each direction, so it has to be sized
    // after the text has taken its final size.
    EXPECT_FLOAT_EQ(rect->size().x, textRect->size().x + 10.0f);
    EXPECT_FLOAT_EQ(rect->size().y, textRect->size().y + 10.0f);
}

}  // namespace
