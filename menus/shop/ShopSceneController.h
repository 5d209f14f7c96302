#pragma once
// The shop scene's controller: the scene switching every screen has, and the loading screen that
// brought the player here taken down once the shop stands.

#include "core/SceneController.h"

namespace game {

class ShopSceneController : public engine::ComponentOf<ShopSceneController, SceneController> {
public:
    void Start() override;
};

}  // namespace game
