#pragma once
// The character-test picker's scene controller ("CharacterSelect"): puts the play state in the
// character-test mode, takes down the loading screen that brought the player here, fills the
// character tiles, and goes back to mode select (in story mode again) on Back.

#include "core/SceneController.h"

namespace game {

class SelectCharacterController : public engine::ComponentOf<SelectCharacterController, SceneController> {
public:
    ENGINE_OPERATIONS;

    void Start() override;
    void OnBackButtonClick();
};

}  // namespace game
