#pragma once
// The Escape key as a tap on the button it sits on: the HUD's pause button carries one, so that on
// a desktop Escape during a song does what the pause button does. The button's own checks apply
// (shown and interactable), so Escape does nothing where a tap on it would do nothing; in the
// menus, where no such button is, Escape stays the back key.

#include "engine/Component.h"

namespace game {

class PauseKey : public engine::ComponentOf<PauseKey> {
public:
    void Update() override;
};

}  // namespace game
