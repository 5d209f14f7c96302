#pragma once
// The one modal message box of a scene: a title, a message and up to four buttons, each with its
// own action. A button's action never closes the popup by itself: callers call Hide where the
// popup must close.

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CommonPopup : public engine::ComponentOf<CommonPopup> {
public:
    using Action = std::function<void()>;

    // The popup of the current scene; callers test it for none before use.
    static inline engine::Ref<CommonPopup> ins;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> button1Text, button2Text, button3Text, button4Text;
    Action button1Action, button2Action, button3Action, button4Action;
    engine::Ref<engine::Button> button1, button2, button3, button4;
    engine::Ref<engine::Button> buttonClose;  // the area around the popup
    bool closeWhenTouchOut = false;

    void Awake() override;
    void Start() override;

    // Texts and flag only; the buttons keep what the previous show left.
    void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& button1Text,
              Action button1Action, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& button1Text,
              Action button1Action, const std::string& button2Text, Action button2Action, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& button1Text,
              Action button1Action, const std::string& button2Text, Action button2Action,
              const std::string& button3Text, Action button3Action, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& button1Text,
              Action button1Action, const std::string& button2Text, Action button2Action,
              const std::string& button3Text, Action button3Action, const std::string& button4Text,
              Action button4Action, bool closeWhenTouchOut);
    void Hide();
    bool IsShown() const;

    void OnClickButton1();
    void OnClickButton2();
    void OnClickButton3();
    void OnClickButton4();
    void OnClickOutContainer();

private:
    // Shows the first `specs.size()` buttons with their texts and actions and hides the rest.
    void ShowButtons(std::initializer_list<std::pair<std::string, Action>> specs);
    void Open(const std::string& title, const std::string& message, bool closeWhenTouchOut);
};

}  // namespace game
