#pragma once
// The settings panel: a check box per on/off setting, the note-timing offset and ball-hop
// sensitivity steppers, and a close button, on a dimmed screen. Its root carries the
// `SettingController` and an `ObjectDisplayController` whose Show and Hide open and close it.
// Mode select places it on its canvas; the game's HUD builds one over its pause panel.

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

class SettingsPanel {
public:
    static constexpr const char* kPrefab = "Panels/Settings";
    static constexpr const char* kCloseButton = "Close";
    // The name of the buttons that open the panel from the screens that host it.
    static constexpr const char* kOpenButton = "Settings";

    // A hidden panel stretched over `parent`.
    static engine::GameObject* Build(engine::Transform* parent);
};

void RegisterSettingsPanel();

}  // namespace content
