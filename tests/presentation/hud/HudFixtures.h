#pragma once
// A HUD over a match without a song: the match records what the HUD asks of it, the audio
// manager records the effects it is asked to play, and the play state runs over a small
// catalogue.

#include <string>
#include <vector>

#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "presentation/GameUI.h"
#include "presentation/ReplayGame.h"
#include "presentation/TimeCountDown.h"
#include "presentation/audio/AudioManager2.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/SongFixtures.h"

namespace hud_test {

// The audio manager of the first scene, with a record of the effects asked for.
class RecordingAudio : public engine::ComponentOf<RecordingAudio, game::AudioManager2> {
  public:
    std::vector<std::string> effects;
    std::vector<float> volumes;
    int musicStops = 0;
    void PlaySFX(const std::string& name, const std::string& folder, float volume) override {
        effects.push_back(name);
        volumes.push_back(volume);
        AudioManager2::PlaySFX(name, folder, volume);
    }
    void StopBGM() override {
        ++musicStops;
        AudioManager2::StopBGM();
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : effects) n += e == name ? 1 : 0;
        return n;
    }
};

// A match that keeps what the HUD asks of it instead of doing it.
class RecordingMatch : public engine::ComponentOf<RecordingMatch, game::GameController> {
  public:
    int pauses = 0, resumes = 0, homes = 0, loads = 0, gameOvers = 0;
    std::vector<bool> revivals;  // the free flag of each revive
    void PauseGame() override {
        ++pauses;
        gameState = game::GameState::PAUSE;
    }
    void ResumeGame() override { ++resumes; }
    void GoToHome() override { ++homes; }
    void StartLoadNextLevel() override { ++loads; }
    void gameOver() override { ++gameOvers; }
    void Revival(bool free) override { revivals.push_back(free); }
};

struct Hud {
    RecordingMatch* match = nullptr;
    testing_support::BareMatch bare;
    game::GameUI* ui = nullptr;
    engine::GameObject* countdownRoot = nullptr;
    std::vector<engine::GameObject*> countdownImages;
    engine::GameObject* replay = nullptr;      // plain revive panel
    engine::GameObject* replayAuto = nullptr;  // automatic-advert revive panel
    game::ReplayGame* plain = nullptr;
    game::ReplayGame* automatic = nullptr;
    engine::GameObject* freeButton = nullptr;
    engine::GameObject* paidButton = nullptr;
    game::TimeCountDown* autoCount = nullptr;
    engine::GameObject* gameOver = nullptr;
    engine::GameObject* skip = nullptr;
    engine::GameObject* line = nullptr;  // the object of the score line

    static Hud Make();
};

inline engine::GameObject* Child(const char* name, engine::GameObject* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(active);
    return go;
}

// A play state over songs "a", "b", "c" of week 1, at the first one.
inline game::LevelController* MakePlayState() {
    game::LevelController* level =
        testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 1}, {"b", 1}, {"c", 1}}));
    level->listSong = level->songData->listSong;
    level->currentSongId = 0;
    return level;
}

inline RecordingAudio* PlaceAudio() {
    engine::ConstructionScope scope;
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    go->AddComponent<engine::AudioSource>();
    return go->AddComponent<RecordingAudio>();
}

}  // namespace hud_test
