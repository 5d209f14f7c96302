#pragma once
// The panels of the online screens, built on a menu canvas: the warning panel, the player-name
// popup, and the support screen with its feedback and e-mail forms.

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Transform;
}  // namespace engine

namespace game {
class PlayerNamePopup;
class SomethingWentWrong;
}  // namespace game

namespace content::forms {

inline constexpr const char* kSupportPanel = "SupportPanel";

// A dimmed panel with one text and OK; hidden.
game::SomethingWentWrong* WarningPanel(engine::Transform* canvas, const std::string& name);
// A one-line text box with a placeholder.
engine::InputField* TextBox(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, const std::string& placeholder);
// The name popup (hidden): the field, SAVE and CLOSE.
game::PlayerNamePopup* NamePopup(engine::Transform* canvas);
// The support screen (hidden) with the feedback and e-mail forms, opened by `entry`, which then
// shows only while online calls are on. Made after the entry, so it lies over it. Answers the screen.
engine::Transform* SupportScreen(engine::Transform* canvas, engine::Button* entry);

}  // namespace content::forms
