#pragma once
// Small song catalogues and a play state over them, for tests of the game's core.

#include <memory>
#include <string>
#include <vector>

#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace testing_support {

struct SongSpec {
    SongSpec(std::string id_, int week_, std::string weekId_ = "")
        : id(std::move(id_)), week(week_), weekId(std::move(weekId_)) {}
    std::string id;
    int week = 0;
    std::string weekId;  // "w" + week when empty
};

inline std::shared_ptr<game::SongData> MakeCatalogue(const std::vector<SongSpec>& songs) {
    auto data = std::make_shared<game::SongData>();
    for (const SongSpec& spec : songs) {
        auto song = std::make_shared<game::Song>();
        song->id = spec.id;
        song->songName = "Song " + spec.id;
        song->singer = "Singer " + spec.id;
        song->week = spec.week;
        song->weekId = spec.weekId.empty() ? "w" + std::to_string(spec.week) : spec.weekId;
        data->listSong.push_back(song);
    }
    return data;
}

// A play state that starts (Awake) over the catalogue, as the first scene's does.
inline game::LevelController* MakeLevelController(std::shared_ptr<game::SongData> data) {
    game::LevelController* level = nullptr;
    {
        engine::ConstructionScope scope;
        level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        level->songData = std::move(data);
    }
    return level;
}

inline std::vector<std::string> Ids(const game::LevelController::SongList& songs) {
    std::vector<std::string> ids;
    for (const auto& s : songs) ids.push_back(s->id);
    return ids;
}

inline std::vector<int> Weeks(const game::LevelController::SongList& songs) {
    std::vector<int> weeks;
    for (const auto& s : songs) weeks.push_back(s->week);
    return weeks;
}

}  // namespace testing_support
