/*
 * Fills and shows a message box whose widgets are all optional. The Show overloads with buttons
 * pass their texts and actions to ShowButtons, then Open writes the title and message and
 * activates the container. Start wires the clicks, and a click looks up the stored action at that
 * moment, so a new show replaces the actions and adds no listeners. The static ins refers to the
 * popup that woke last.
 */
#include "menus/CommonPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void CommonPopup::Awake() { ins = this; }

void CommonPopup::Start() {
    // The listeners capture a Ref and test it before each call instead of holding a bare this.
    engine::Ref<CommonPopup> self(this);
    auto bind = [&](engine::Ref<engine::Button>& button, void (CommonPopup::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(button1, &CommonPopup::OnClickButton1);
    bind(button2, &CommonPopup::OnClickButton2);
    bind(button3, &CommonPopup::OnClickButton3);
    bind(button4, &CommonPopup::OnClickButton4);
    bind(buttonClose, &CommonPopup::OnClickOutContainer);
}

void CommonPopup::Open(const std::string& title, const std::string& message, bool touchOut) {
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
    closeWhenTouchOut = touchOut;
    if (container) container->SetActive(true);
}

// The three arrays line up by index, so slot i is one button's text, action and object. With two
// specs, the first loop fills slots 0 and 1, i ends at 2, and the last loop hides slots 2 and 3.
// Callers must pass at most four specs, as the first loop does not check the bound. A hidden
// button keeps its old action.
void CommonPopup::ShowButtons(std::initializer_list<std::pair<std::string, Action>> specs) {
    engine::Ref<engine::Text>* texts[] = {&button1Text, &button2Text, &button3Text, &button4Text};
    Action* actions[] = {&button1Action, &button2Action, &button3Action, &button4Action};
    engine::Ref<engine::Button>* buttons[] = {&button1, &button2, &button3, &button4};
    size_t i = 0;
    for (const auto& [text, action] : specs) {
        if (*texts[i]) (*texts[i])->text = text;
        *actions[i] = action;
        if (*buttons[i]) (*buttons[i])->gameObject()->SetActive(true);
        ++i;
    }
    for (; i < 4; ++i)
        if (*buttons[i]) (*buttons[i])->gameObject()->SetActive(false);
}

void CommonPopup::Show(const std::string& title, const std::string& message, bool touchOut) {
    Open(title, message, touchOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1,
                       Action action1, bool touchOut) {
    // The buttons are set before Open activates the container, so a hidden popup does not appear
    // with those of the last show.
    ShowButtons({{text1, std::move(action1)}});
    Open(title, message, touchOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1,
                       Action action1, const std::string& text2, Action action2, bool touchOut) {
    ShowButtons({{text1, std::move(action1)}, {text2, std::move(action2)}});
    Open(title, message, touchOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1,
                       Action action1, const std::string& text2, Action action2, const std::string& text3,
                       Action action3, bool touchOut) {
    ShowButtons({{text1, std::move(action1)}, {text2, std::move(action2)}, {text3, std::move(action3)}});
    Open(title, message, touchOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1,
                       Action action1, const std::string& text2, Action action2, const std::string& text3,
                       Action action3, const std::string& text4, Action action4, bool touchOut) {
    ShowButtons({{text1, std::move(action1)},
                 {text2, std::move(action2)},
                 {text3, std::move(action3)},
                 {text4, std::move(action4)}});
    Open(title, message, touchOut);
}

void CommonPopup::Hide() {
    if (container) container->SetActive(false);
}

// False too when the container itself is on but one of its parents is off.
bool CommonPopup::IsShown() const { return container && container->activeInHierarchy(); }

// A copy of the action runs, so an action that shows the popup again may replace it safely.
void CommonPopup::OnClickButton1() {
    // Calling an empty std::function throws, so a button without an action is skipped.
    if (Action a = button1Action) a();
}
void CommonPopup::OnClickButton2() {
    if (Action a = button2Action) a();
}
void CommonPopup::OnClickButton3() {
    if (Action a = button3Action) a();
}
void CommonPopup::OnClickButton4() {
    if (Action a = button4Action) a();
}

// Bound to buttonClose; with the flag off, the click is ignored and the box stays open.
void CommonPopup::OnClickOutContainer() {
    if (closeWhenTouchOut) Hide();
}

}  // namespace game
