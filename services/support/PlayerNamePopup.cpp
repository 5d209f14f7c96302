/*
 * Ties an input field, the stored player name and a menu label together. Typing is filtered in the
 * field at once, while the store changes only on a save, which then raises an event. The label
 * reads the store once at start and afterwards follows that event.
 */
#include "services/support/PlayerNamePopup.h"

#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"

namespace game {

namespace {
IPlayerProfileStore& Profile() { return StoreProvider::instance.PlayerProfileStore(); }

// Tests single bytes, so a multibyte UTF-8 letter such as é fails on both its bytes and vanishes
// whole.
bool Allowed(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
}
}  // namespace

const engine::OperationTable* PlayerNamePopup::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("SaveName", &PlayerNamePopup::SaveName),
                                               engine::Op("Show", &PlayerNamePopup::Show),
                                               engine::Op("Hide", &PlayerNamePopup::Hide)});
    return &table;
}

std::string PlayerNamePopup::FilterName(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (Allowed(c)) out += c;
    return out;
}

void PlayerNamePopup::Start() {
    engine::InputField* field = nameField.get();
    if (!field) return;
    // The stored name goes in unfiltered and stays so until an edit or a save.
    field->SetTextWithoutNotify(Profile().GetPlayerName());
    engine::Ref<PlayerNamePopup> self(this);
    field->onValueChanged.AddListener([self](const std::string& text) {
        if (PlayerNamePopup* popup = self.get()) popup->OnNameEdited(text);
    });
}

void PlayerNamePopup::OnNameEdited(const std::string& text) {
    const std::string filtered = FilterName(text);
    // Writing back silently keeps the correction from re-entering this handler: "Bob!7" becomes
    // "Bob7" in one pass.
    if (filtered != text) nameField->SetTextWithoutNotify(filtered);
}

void PlayerNamePopup::Show() { gameObject()->SetActive(true); }

void PlayerNamePopup::Hide() {
    gameObject()->SetActive(false);
    if (onClose) onClose();
}

void PlayerNamePopup::SaveName() {
    // Filters again because a name loaded by Start and never edited has not been through
    // OnNameEdited. Without a field the name is empty and is still stored.
    const std::string name = nameField ? FilterName(nameField->text()) : "";
    // Stored first, so onClose and the listeners below already find the new name in the profile.
    Profile().SetPlayerName(name);
    Hide();
    ChangePlayerNameEvent.Invoke(name);
    if (onPlayerNameChanged) onPlayerNameChanged(name);
}

const engine::OperationTable* PlayerNameButtonController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("OnPlayerNameEdittingButtonClicked", &PlayerNameButtonController::OnPlayerNameEdittingButtonClicked)});
    return &table;
}

void PlayerNameButtonController::Start() {
    if (engine::Text* label = playerName.get()) {
        // The name from the store has not passed FilterName here, so any markup in it must show as
        // plain characters.
        label->supportRichText = false;
        label->text = Profile().GetPlayerName();
    }
    PlayerNamePopup* popup = playerNamePopup.get();
    if (!popup) return;
    engine::Ref<engine::Text> label(playerName);
    popup->ChangePlayerNameEvent.AddListener([label](const std::string& name) {
        if (engine::Text* text = label.get()) text->text = name;
    });
}

void PlayerNameButtonController::OnPlayerNameEdittingButtonClicked() {
    if (PlayerNamePopup* popup = playerNamePopup.get()) popup->Show();
}

}  // namespace game
