#pragma once
// The popup that sets the name shown on the leaderboards, and the menu button that shows the
// current name and opens it. The stored name (the player profile) is the truth; the popup keeps
// no state of its own.
//
// Rules:
// - While typing, every run of characters other than ASCII letters, digits and spaces is
//   removed from the field.
// - Saving stores the field's text (an empty text too), hides the popup (which runs onClose),
//   raises ChangePlayerNameEvent and runs onPlayerNameChanged.
// - Hiding the popup for any reason runs onClose.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerNamePopup : public engine::ComponentOf<PlayerNamePopup> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::InputField> nameField;
    std::function<void(const std::string&)> onPlayerNameChanged;  // may be none
    std::function<void()> onClose;                                 // may be none
    engine::Event<std::string> ChangePlayerNameEvent;

    // The text with every character other than an ASCII letter, digit or space removed.
    static std::string FilterName(const std::string& text);

    void Start() override;
    void Show();
    void Hide();
    void SaveName();

private:
    void OnNameEdited(const std::string& text);
};

class PlayerNameButtonController : public engine::ComponentOf<PlayerNameButtonController> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<PlayerNamePopup> playerNamePopup;
    engine::Ref<engine::Text> playerName;

    void Start() override;
    void OnPlayerNameEdittingButtonClicked();
};

}  // namespace game
