/*
 * Starts the placed stage through the play state, then loads the game scene.
 */
#include "core/TestMap.h"

#include "chart/MapData.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace game {

void TestMap::Start() {
    MapData* map = mapData.get();
    // Without a stage this ends silently; without a play state it logs an error. Either way the
    // scene stays as it is.
    if (!map) return;
    LevelController* level = LevelController::ins.get();
    if (!level) {
        engine::Debug::LogError("TestMap: no play state to start the stage with");
        return;
    }
    if (!map->musicInst && testMapInst) level->customAudioClip = testMapInst;
    level->StartGame(GameMode::FreePlay, map->gameObject()->name, false);
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

}  // namespace game
