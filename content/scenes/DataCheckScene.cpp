#include "content/scenes/DataCheckScene.h"

#include "chart/MapData.h"
#include "chart/MusicPlayer.h"
#include "core/CharacterDataUnitTest.h"
#include "core/MapDataUnitTest.h"
#include "core/SongData.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace content {
namespace {

constexpr const char* kDemoCharacters[] = {"bf", "Morvask", "Grelt", "gf"};

// The checks report when they start; the run ends on the next frame.
class QuitAfterChecks : public engine::ComponentOf<QuitAfterChecks> {
public:
    void Update() override { engine::Application::Quit(); }
};

// A built-in stage carries no tracks: the match plays its song's files from the package. The check
// looks at those through a stand-in of the stage holding clips named after the files (not decoded).
game::MapData* AsPlayed(const game::Song& song, const std::string& stageName, engine::GameObject* parent) {
    auto* map = engine::GameObject::Create(stageName, parent->transform())->AddComponent<game::MapData>();
    const auto track = [](const std::string& clipName) -> std::shared_ptr<engine::AudioClip> {
        if (!game::MusicPlayer::TrackFile(clipName)) return nullptr;
        return engine::AudioClip::Create(clipName, {});
    };
    map->musicInst = track(song.InstClipName());
    if (song.hasVocal) map->musicVoice = track(song.VoicesClipName());
    return map;
}

}  // namespace

void RegisterDataCheckScene() {
    engine::SceneManager::RegisterScene(kDataCheckScene, [] {
        engine::GameObject* root = engine::GameObject::Create("DataCheck");
        auto* characters = root->AddComponent<game::CharacterDataUnitTest>();
        for (const char* id : kDemoCharacters)
            if (engine::GameObject* character = engine::Resources::LoadPrefab(std::string("chars/") + id))
                characters->listCharacters.emplace_back(character);
            else
                engine::Debug::LogError(std::string("DataCheck: no character template chars/") + id);
        auto* stages = root->AddComponent<game::MapDataUnitTest>();
        // Stages of songs served from an asset pack come with the pack; the chart check reads those.
        if (auto catalogue = engine::Resources::Load<game::SongData>("SongData"))
            for (const auto& song : catalogue->listSong) {
                if (!song || !song->isIncludeInBuild) continue;
                engine::GameObject* stage = engine::Resources::LoadPrefab("maps/" + song->id);
                if (game::MapData* map = stage ? stage->GetComponent<game::MapData>() : nullptr)
                    stages->listMap.emplace_back(map->musicInst ? map : AsPlayed(*song, stage->name, root));
            }
        root->AddComponent<QuitAfterChecks>();
    });
}

}  // namespace content
