/*
 * Gathers the registration of the game's data loaders, prefabs and scenes behind one call, and
 * names the scene to open first. RegisterAll starts with the loaders that turn resource files into
 * game types and then runs the registration function of each content group. Nothing is kept here
 * between calls; what is registered lives with the engine and the builders. A new scene or prefab
 * group takes part once its header is included above and its function is called in RegisterAll.
 */
#include "content/Content.h"

#include "chart/CharacterData.h"

#include "content/prefabs/CharacterPrefabs.h"
#include "content/prefabs/GunPrefabs.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/LuckyItemPrefabs.h"
#include "content/prefabs/LoadingOverlayPrefabs.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/RatingTextPrefabs.h"
#include "content/prefabs/SettingsPanel.h"
#include "content/prefabs/StagePrefabs.h"
#include "content/prefabs/StoryPrefabs.h"
#include "content/scenes/BeatRecorderScene.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/ChallengeScenes.h"
#include "content/scenes/CharacterSelectScene.h"
#include "content/scenes/CharacterTestBenchScene.h"
#include "content/scenes/CharTestSimulatorScene.h"
#include "content/scenes/ChartCheckScene.h"
#include "content/scenes/DataCheckScene.h"
#include "content/scenes/EventScene.h"
#include "content/scenes/FreePlayScene.h"
#include "content/scenes/GameResultScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/LauncherScene.h"
#include "content/scenes/LeaderboardScene.h"
#include "content/scenes/ModeSelectScene.h"
#include "content/scenes/PebblonSongListScene.h"
#include "content/scenes/PebblonGameScene.h"
#include "content/scenes/RenderTestScene.h"
#include "content/scenes/ShootingGameScene.h"
#include "content/scenes/ShootingSongListScene.h"
#include "content/scenes/ShopScene.h"
#include "content/scenes/SongMenuScene.h"
#include "content/scenes/StageTestScene.h"
#include "content/scenes/SwitchTestScenes.h"
#include "core/SongData.h"
#include "core/SceneController.h"
#include "engine/Resources.h"
#include "menus/GameIntroDataConfig.h"
#include "modes/hop/SongPebblon.h"
#include "progression/challenge/ChallengeRoadMap.h"
#include "services/AdsData.h"

namespace content {
namespace {

// Data assets that are files of the resources folder, read into their game types.
void RegisterDataAssets() {
    // Loaders are registered per type: the template argument is the type that is asked for, and
    // the static function passed with it does the reading. A new kind of data asset needs its own
    // line here.
    engine::Resources::RegisterLoader<game::SongData>(&game::SongData::LoadResource);
    engine::Resources::RegisterLoader<game::CharacterConfig>(&game::CharacterConfig::LoadResource);
    engine::Resources::RegisterLoader<game::AdsData>(&game::AdsData::LoadResource);
    engine::Resources::RegisterLoader<game::GameIntroDataConfig>(&game::GameIntroDataConfig::LoadResource);
    engine::Resources::RegisterLoader<game::ChallengeRoadMap>(&game::ChallengeRoadMap::LoadResource);
    engine::Resources::RegisterLoader<game::SongPebblon>(&game::SongPebblon::LoadResource);
}

}  // namespace

// The one entry point for content. RegisterDataAssets is local to this source, so the data loaders
// are set up through this call and cannot be registered separately from outside.
void RegisterAll() {
    RegisterDataAssets();
    RegisterLoadingOverlayPrefabs();
    RegisterPopupPrefabs();
    RegisterRatingTextPrefabs();
    RegisterHudPrefabs();
    RegisterLuckyItemPrefabs();
    RegisterSettingsPanel();
    RegisterBootScene();
    RegisterHomeScene();
    RegisterLauncherScene();
    RegisterFreePlayScene();
    RegisterModeSelectScene();
    RegisterEventScene();
    RegisterLeaderboardScene();
    RegisterShopScene();
    RegisterCharacterSelectScene();
    RegisterCharacterTestBenchScene();
    RegisterChartCheckScene();
    RegisterDataCheckScene();
    RegisterRenderTestScene();
    RegisterCharacterPrefabs();
    RegisterNotePrefabs();
    RegisterStagePrefabs();
    // Reached through StoryPrefabs, unlike its neighbours, which are called as plain functions of
    // this namespace.
    StoryPrefabs::Register();
    RegisterStageTestScene();
    RegisterGameScene();
    RegisterGunPrefabs();
    RegisterShootingGameScene();
    RegisterShootingSongListScene();
    RegisterPebblonSongListScene();
    RegisterCharTestSimulatorScene();
    RegisterPebblonGameScene();
    RegisterGameResultScene();
    RegisterChallengeScenes();
    RegisterSwitchTestScenes();
    RegisterBeatRecorderScene();
    RegisterSongMenuScene();
}

// The name comes from SceneController's constant, so a renamed home scene needs no second change
// here.
std::string FirstScene() { return game::SceneController::SCENE_HOME; }

}  // namespace content
