/*
 * Loads every listed song's charts and tracks through the real song clock, one song after another,
 * logs what does not fit and then quits the application. The Run coroutine drives it: fetch the
 * stage if the song comes from a pack, check the charts, load the tracks, compare their lengths. A
 * problem with one song is logged and the run goes on with the next, so a single run reports them
 * all. The closing line gives the totals.
 */
#include "content/scenes/ChartCheckScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "chart/IMatchLink.h"
#include "chart/LevelData.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/SongData.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "platform/packs/AssetPackDelivery.h"

namespace content {
namespace {

using game::Difficulty;

// What the song clock asks of a match, with only a stage to give: charts and tracks of a song
// served from an asset pack come with its stage.
class StageLink : public engine::ComponentOf<StageLink>, public game::IMatchLink {
public:
    // Set by Run for each packed song. It keeps its last value afterwards, which does not matter
    // to songs in the build, since they are started with no match link at all.
    engine::Ref<game::MapData> stage;

    game::MapData* GetMapData() const override { return stage.get(); }
    game::MusicController* GetMusicController() const override { return nullptr; }
    float GetBoxSpeed() const override { return 0.0f; }
    void SkipTime(float) override {}
    void startGame(int) override {}
    void HandleEvent(const game::NoteEventItem&) override {}
    // No match is played here: no stage root, bar or beat.
    engine::GameObject* GetStageRoot() const override { return nullptr; }
    game::HealthBar* GetHealthBar() const override { return nullptr; }
    float GetMaxHealth() const override { return 0.0f; }
    void LoadCustomCharacterHealthBar(game::Character*, game::Character*) override {}
    void AddTick(game::MapData*) override {}
    void RemoveTick(game::MapData*) override {}
    void SubscribeBeat(game::Character*) override {}
};

// Runs the check as a coroutine on its own object. `clock` must be set before Start, because Run
// uses it without a null check.
class ChartCheck : public engine::ComponentOf<ChartCheck> {
public:
    engine::Ref<game::MusicController> clock;

    void Start() override { StartCoroutine(Run()); }

    void Update() override {
        // Frames of a headless run take no time at all; while a track decodes on its worker
        // thread, hold each frame a little so that the run's frames do not run out first.
        if (waiting_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void OnDestroy() override {
        if (!finished_) engine::Debug::LogError("ChartCheck: the run ended before every song was loaded");
    }

private:
    // Takes the catalogue's list and makes sure the tutorial is in it. The vector is a copy, so
    // adding the tutorial does not change the loaded catalogue; with no catalogue, the tutorial is
    // checked alone.
    static std::vector<std::shared_ptr<game::Song>> Songs() {
        std::vector<std::shared_ptr<game::Song>> songs;
        if (auto catalogue = engine::Resources::Load<game::SongData>("SongData")) songs = catalogue->listSong;
        const bool listed = std::any_of(songs.begin(), songs.end(),
                                        [](const auto& song) { return song && song->id == game::Song::TutorialId; });
        if (!listed)
            songs.push_back(std::make_shared<game::Song>(game::Song::TutorialId, game::Song::TutorialId, "Tutorial",
                                                         "", true, false, true, true));
        return songs;
    }

    // Adds up the sizes of all note rows and compares the sum with the chart's declared total.
    // Rows of 3 and 4 give 7, which passes with a noteTotal of 7 and a positive tempo; a noteTotal
    // of 8 is logged. An empty chart fails even if it declares 0.
    static bool CheckChart(const game::LevelData& chart, const std::string& what) {
        int sections = 0;
        for (const auto& segment : chart.segments)
            for (const auto& row : segment.notes) sections += static_cast<int>(row->size());
        if (chart.bpm > 0 && sections > 0 && sections == chart.noteTotal) return true;
        engine::Debug::LogError("ChartCheck: chart " + what + " has tempo " + std::to_string(chart.bpm) + ", " +
                                std::to_string(sections) + " sections and num_note " + std::to_string(chart.noteTotal));
        return false;
    }

    // The stage of a song served from an asset pack, taken from the pack as the match takes it; none
    // (logged) when the pack or the song's stage in it cannot be had.
    engine::Routine LoadPackedStage(std::shared_ptr<game::Song> song) {
        packedStage_ = nullptr;
        // The week id names the pack; the song id names the stage inside it.
        auto request = platform::AssetPackDelivery::RetrieveAssetBundleAsync(song->weekId);
        co_await engine::WaitUntil([&] { return request->isDone(); });
        // A missing bundle, asset or MapData component all end in a null packedStage_, which is
        // logged below and makes Run skip the song.
        engine::GameObject* stage = request->assetBundle ? request->assetBundle->LoadAsset(song->id) : nullptr;
        packedStage_ = stage ? stage->GetComponent<game::MapData>() : nullptr;
        if (!packedStage_)
            engine::Debug::LogError("ChartCheck: " + song->id + " has no stage in asset pack " + song->weekId + " (" +
                                    platform::ToString(request->error) + ")");
    }

    // A song counts towards `songs` only when its tracks load and match in length, while each good
    // chart counts by itself. Two ordinary songs and the tutorial give at most 3 + 3 + 1 = 7
    // charts and 3 songs.
    engine::Routine Run() {
        game::LevelController* level = game::LevelController::ins.get();
        game::MusicController* music = clock.get();
        StageLink* link = gameObject()->AddComponent<StageLink>();
        int charts = 0;
        int songs = 0;
        bool failed = false;
        // The flag lives in the coroutine's frame, so the reference stays valid while Run is
        // suspended.
        music->onLoadMusicError.AddListener([&failed] { failed = true; });
        for (const auto& song : Songs()) {
            const bool tutorial = song->id == game::Song::TutorialId;
            game::IMatchLink* match = nullptr;
            if (!song->isIncludeInBuild) {
                co_await LoadPackedStage(song);
                // Already logged by LoadPackedStage; neither charts nor tracks are tried without
                // the stage.
                if (!packedStage_) continue;
                link->stage = packedStage_;
                match = link;
            }
            music->Init(song, match);
            for (Difficulty d : {Difficulty::easy, Difficulty::normal, Difficulty::hard}) {
                if (tutorial && d != Difficulty::normal) continue;  // the tutorial has one chart
                // Set before LoadLevelData, which is given only the song: the difficulty reaches
                // it through the level controller.
                level->gameDifficultMode = d;
                music->LoadLevelData(song);
                if (CheckChart(*music->levelData, song->id + " " + game::ToString(d))) ++charts;
            }
            // The chart loop ends on hard for ordinary songs; the tracks are loaded with the
            // difficulty back at normal.
            level->gameDifficultMode = Difficulty::normal;
            // Cleared just before the tracks load, so an error raised earlier is not taken for a
            // failure of this load.
            failed = false;
            music->Init(song, match);
            music->LoadMusic(song);
            waiting_ = true;
            // Ends on success or on a reported error; without the second condition a failed load
            // would hold the run here.
            co_await engine::WaitUntil([&] { return music->CanStartGame() || failed; });
            waiting_ = false;
            if (failed) continue;
            const game::MusicPlayer* player = music->musicPlayer.get();
            const float inst = player->GetLength();
            // No voice clip counts as length 0, so a song with only an instrumental is reported as
            // a mismatch.
            const float voices = player->voiceSource->clip() ? player->voiceSource->clip()->length() : 0.0f;
            // Allows one millisecond of difference: 92.5 s against 92.5005 s passes, against
            // 92.502 s is logged.
            if (std::fabs(inst - voices) > 0.001f) {
                engine::Debug::LogError("ChartCheck: " + song->id + " tracks differ in length: " +
                                        game::NumberText::Float(inst) + " s and " + game::NumberText::Float(voices) +
                                        " s");
                continue;
            }
            engine::Debug::Log("ChartCheck: " + song->id + " tracks " + game::NumberText::Float(inst) + " s");
            music->Dispose();
            ++songs;
        }
        engine::Debug::Log("ChartCheck: " + std::to_string(charts) + " charts and " + std::to_string(songs) +
                           " songs loaded");
        // Set before quitting, since OnDestroy reports an unfinished run whenever this is still
        // false.
        finished_ = true;
        engine::Application::Quit();
    }

    engine::Ref<game::MapData> packedStage_;
    // True only while tracks are loading, so Update slows no other frames.
    bool waiting_ = false;
    bool finished_ = false;
};

}  // namespace

void RegisterChartCheckScene() {
    engine::SceneManager::RegisterScene("ChartCheck", [] {
        // The level controller and the clock are made before the check component, whose coroutine
        // uses both from its first lines.
        auto* level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        level->songData = engine::Resources::Load<game::SongData>("SongData");
        engine::GameObject* clockObject = engine::GameObject::Create("MusicController");
        auto* clock = clockObject->AddComponent<game::MusicController>();
        clock->musicPlayer = engine::GameObject::Create("MusicPlayer")->AddComponent<game::MusicPlayer>();
        engine::GameObject::Create("ChartCheck")->AddComponent<ChartCheck>()->clock = clock;
    });
}

}  // namespace content
