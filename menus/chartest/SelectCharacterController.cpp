/*
 * Prepares the picker when its scene starts and undoes the mode on the way out. The tiles are
 * built from here, not by the list itself.
 */
#include "menus/chartest/SelectCharacterController.h"

#include "core/LevelController.h"
#include "engine/Operations.h"
#include "menus/SceneLoading.h"
#include "menus/chartest/ListCharacterController.h"

namespace game {

const engine::OperationTable* SelectCharacterController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnBackButtonClick", &SelectCharacterController::OnBackButtonClick)});
    return &table;
}

void SelectCharacterController::Start() {
    Super::Start();
    if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::CharacterTest);
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    // Needs `ins`, which the list sets in its Awake; with no list in the scene the step is
    // skipped.
    if (ListCharacterController* list = ListCharacterController::ins.get()) list->LoadListCharacter();
}

void SelectCharacterController::OnBackButtonClick() {
    // Leaves the mode before the next scene is requested.
    if (LevelController* level = LevelController::ins.get()) level->QuitEventMode();
    LoadScene(SCENE_MODE_SELECT);
}

}  // namespace game
