/*
 * Presses the button on its own object in the frame Escape goes down; without a button nothing
 * happens.
 */
#include "presentation/PauseKey.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"

namespace game {

void PauseKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) button->Press();
}

}  // namespace game
