/*
 * Lets the inherited scene start finish, then ends the loading if one stands.
 */
#include "menus/shop/ShopSceneController.h"

#include "menus/SceneLoading.h"

namespace game {

void ShopSceneController::Start() {
    SceneController::Start();
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
}

}  // namespace game
