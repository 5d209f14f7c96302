/*
 * Builds matches for tests in two ways. BareMatch wires a controller, a scripted music clock, a
 * camera and lane markers by hand, takes its notes from SetChart and creates them through
 * SpawnUpTo. MatchTest goes through the level controller and loads the real game scene, then steps
 * frames until a state is reached. Its finger helpers take world positions and push them as screen
 * positions, so a test can touch a note where it lies.
 */
#include "tests/support/MatchFixture.h"

#include <chrono>
#include <thread>

#include "content/prefabs/NotePrefabs.h"
#include "content/scenes/GameScene.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "tests/support/SceneMarker.h"

namespace testing_support {

// --- A match without a song ---------------------------------------------------------------------

BareMatch BareMatch::Make(std::function<game::GameController*(engine::GameObject&)> makeMatch) {
    BareMatch m;
    engine::ConstructionScope scope;
    engine::GameObject* root = engine::GameObject::Create("GameController");
    // A test may supply its own controller, which must be a GameController placed on the given
    // root; the wiring below is the same for either.
    m.match = makeMatch ? makeMatch(*root) : root->AddComponent<game::GameController>();
    engine::GameObject* clockGo = engine::GameObject::Create("MusicController");
    m.clock = clockGo->AddComponent<game::MusicController>();
    m.player = clockGo->AddComponent<ScriptedMusicPlayer>();
    m.clock->musicPlayer = m.player;
    m.clock->bpm = 100;
    m.match->musicController = m.clock;
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->orthographicSize = content::kReferenceCameraSize;
    m.match->mainCamera = camera;
    m.container = engine::GameObject::Create("BoxsContainer");
    m.match->boxsContainer = m.container;
    engine::Transform* anchors = Marker("LaneAnchors", {});
    // Anchors are added in lane order, so the index in the list is the lane number.
    for (int lane = 0; lane < 4; ++lane)
        m.match->defaulBoxPos.emplace_back(Marker("Lane", {content::LaneX(lane), content::kLaneAnchorY, 0}, anchors));
    // One marker serves as both the tap area and the perfect area, so the two lie at the same
    // height.
    m.tapLine = Marker("TapLine", {0, content::kTapLineY, 0}, root->transform());
    m.match->tTapArea = m.tapLine;
    m.match->perfectArea = m.tapLine;
    m.match->bottom1Transform = Marker("Bottom1", {0, content::kBottomTriggerY, 0});
    m.match->topTransform = Marker("Top", {0, content::kTopTriggerY, 0});
    m.match->boxSquareTemplate = engine::Resources::LoadPrefab(content::NotePrefabPath("default", "short"));
    m.match->boxSquareLongTemplate = engine::Resources::LoadPrefab(content::NotePrefabPath("default", "long"));
    m.match->InitLayoutDefaults();
    // The speed must be set before the travel time is derived from it: a run of 12 units at speed
    // 6 would take 2 seconds.
    m.match->boxSpeed = m.match->baseSpeed;
    m.match->distanceMoving = content::kLaneRunDistance;
    m.match->timeMoving = content::kLaneRunDistance / m.match->boxSpeed;
    // Nothing scrolls unless a test lets it.
    m.match->timeWaitBeforStart = 1000000;
    return m;
}

game::ChartSection Section(float time, int noteId, bool player, float length, int notes) {
    game::ChartSection s;
    s.start_time = time;
    s.note_id = noteId;
    s.mustHitSection = player;
    s.length = length;
    s.num = 1;
    // The notes of a section share its id, time and length. A count of 0 leaves the list empty,
    // while num stays 1 whatever the count.
    for (int n = 0; n < notes; ++n) s.notes.emplace_back(noteId, 1.0f, time, length);
    return s;
}

// Each inner list becomes one row, and all rows go into a single segment. The total counts
// sections, not the notes inside them: rows of two and one sections give 3.
void BareMatch::SetChart(std::vector<std::vector<game::ChartSection>> rows) {
    auto chart = std::make_shared<game::LevelData>();
    game::ChartSegment segment;
    int total = 0;
    for (auto& sections : rows) {
        // The size is read before the move below empties the list.
        total += static_cast<int>(sections.size());
        segment.notes.push_back(std::make_shared<game::ChartRow>(std::move(sections)));
    }
    chart->segments.push_back(std::move(segment));
    chart->noteTotal = total;
    clock->levelData = chart;
    // Back to the first row, so a chart set in mid-test is read from its start.
    clock->currentSegmentIndex = 0;
    clock->currentNoteIndex = 0;
}

// Calls GenerateNote until a call leaves the chart cursor where it was, meaning nothing more is
// due within the horizon or the chart is used up. The guard stops after 10000 calls.
void BareMatch::SpawnUpTo(float horizon) {
    match->spawnHorizon = horizon;
    for (int guard = 0; guard < 10000; ++guard) {
        // Folds both indices into one number, so a step into the next segment counts as progress
        // although the row index falls: segment 0 row 7 is 7, segment 1 row 0 is 1000.
        const int before = clock->currentNoteIndex + 1000 * clock->currentSegmentIndex;
        match->GenerateNote();
        if (clock->currentNoteIndex + 1000 * clock->currentSegmentIndex == before) break;
    }
}

// The order is by pool (short, special, long), not by time or lane, so sort the result before
// relying on its order. Destroyed objects and those without a BoxBase are left out, and the
// pointers own nothing.
std::vector<game::BoxBase*> BareMatch::NotesInPlay() const {
    std::vector<game::BoxBase*> out;
    auto add = [&out](const game::ObjectPool& pool) {
        for (const auto& ref : pool.usedObjects)
            if (engine::GameObject* go = ref.get())
                if (auto* box = go->GetComponent<game::BoxBase>()) out.push_back(box);
    };
    add(match->boxSquarePool);
    for (const auto& [key, pool] : match->specialBoxPoolHash) add(pool);
    add(match->boxSquareLongPool);
    return out;
}

// --- The game scene -----------------------------------------------------------------------------

game::GameController* MatchTest::OpenMatch(const std::string& songId, game::Difficulty difficulty,
                                           game::GameMode mode) {
    game::LevelController* level = game::LevelController::ins.get();
    // An existing controller is reused with the song data it has, so a test can open several
    // matches in a row.
    if (!level) {
        engine::ConstructionScope scope;
        level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        level->songData = engine::Resources::Load<game::SongData>("SongData");
    }
    level->gameDifficultMode = difficulty;
    // The song, mode and difficulty are handed over before the scene's name is asked for and the
    // scene is loaded.
    level->StartGame(mode, songId, false);
    engine::SceneManager::LoadScene(game::LevelController::GetSceneGameName());
    Step(2);
    return match();
}

// The limit is game time, not real time. The state is looked at before each frame, so a match that
// already plays costs none.
bool MatchTest::StepToPlaying(double maxSeconds) {
    const double end = engine::Time::timeAsDouble + maxSeconds;
    while (engine::Time::timeAsDouble < end) {
        game::GameController* m = match();
        if (m && m->gameState == game::GameState::PLAYING) return true;
        // At 60 frames a second, a limit of 10 seconds is 600 frames, which could pass in an
        // instant; the pauses stretch them to at least 0.6 s of real time while the tracks are not
        // ready.
        game::MusicController* clock = m ? m->musicController.get() : nullptr;
        // The tracks decode on a worker thread: give it real time rather than frames.
        if (clock && !clock->CanStartGame()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return false;
}

bool MatchTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Asks once more, so a condition met by the last frame counts, and with maxFrames 0 it is
    // still checked once.
    return done();
}

// Answers 0 without a match or clock, which looks the same as a song at time 0.
float MatchTest::MusicTime() const {
    game::GameController* m = match();
    game::MusicController* clock = m ? m->musicController.get() : nullptr;
    return clock ? clock->GetCurrentTimePlay() : 0.0f;
}

// Projects a point at z 0 through the match's own camera, or the main camera when no match exists.
// Without a camera the world values come back unchanged.
engine::Vector2 MatchTest::ScreenOf(float worldX, float worldY) const {
    game::GameController* m = match();
    engine::Camera* camera = m ? m->mainCamera.get() : engine::Camera::main();
    if (!camera) return {worldX, worldY};
    const engine::Vector3 s = camera->WorldToScreenPoint({worldX, worldY, 0.0f});
    return {s.x, s.y};
}

void MatchTest::PushFinger(engine::RawInputEvent::Kind kind, int finger, float worldX, float worldY) {
    engine::RawInputEvent e;
    e.kind = kind;
    e.pointerId = finger;
    // The position is converted when the event is pushed, so a camera that moves later does not
    // shift the touch.
    e.position = ScreenOf(worldX, worldY);
    engine::Input::Push(e);
}

void MatchTest::FingerDown(int finger, float worldX, float worldY) {
    PushFinger(engine::RawInputEvent::Kind::PointerDown, finger, worldX, worldY);
}

void MatchTest::FingerMove(int finger, float worldX, float worldY) {
    PushFinger(engine::RawInputEvent::Kind::PointerMove, finger, worldX, worldY);
}

void MatchTest::FingerUp(int finger, float worldX, float worldY) {
    PushFinger(engine::RawInputEvent::Kind::PointerUp, finger, worldX, worldY);
}

}  // namespace testing_support
