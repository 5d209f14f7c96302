#include "content/Content.h"

#include "content/prefabs/CharacterPrefabs.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/StagePrefabs.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/ChartCheckScene.h"
#include "content/scenes/RenderTestScene.h"
#include "content/scenes/StageTestScene.h"
#include "core/SongData.h"
#include "engine/Resources.h"

namespace content {
namespace {

// Data assets that are files of the resources folder, read into their game types.
void RegisterDataAssets() { engine::Resources::RegisterLoader<game::SongData>(&game::SongData::LoadResource); }

}  // namespace

void RegisterAll() {
    RegisterDataAssets();
    RegisterBootScene();
    RegisterChartCheckScene();
    RegisterRenderTestScene();
    RegisterCharacterPrefabs();
    RegisterNotePrefabs();
    RegisterStagePrefabs();
    RegisterStageTestScene();
}

std::string FirstScene() { return "Boot"; }

}  // namespace content
