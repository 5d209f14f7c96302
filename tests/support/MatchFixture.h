#pragma once
// Matches for tests.
//
// MatchTest opens the real "Game" scene for a demo song and difficulty over a fresh play state and
// steps it to PLAYING; it also converts world points to screen points and pushes raw touches.
//
// BareMatch builds a match controller without a song (its start step finds none and leaves it be)
// with the scene references the note code needs, where the game scene has them
// (content/scenes/GameScene.h): a note container, four lane anchors ten units above the tap line,
// trigger lines, the default note templates, and a song clock whose audio player the test
// scripts. Tests drive its operations directly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/LevelData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "core/GameMode.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "match/GameController.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// An audio player whose music time and length the test sets; it counts plays and pauses.
class ScriptedMusicPlayer : public engine::ComponentOf<ScriptedMusicPlayer, game::MusicPlayer> {
  public:
    float time = 0.0f;
    float length = 120.0f;
    int plays = 0;
    int pauses = 0;
    float GetTime() const override { return time; }
    float GetLength() const override { return length; }
    void Play() override { ++plays; }
    void Pause() override { ++pauses; }
    void ChangeTime(float seconds) override { time = seconds; }
};

struct BareMatch {
    game::GameController* match = nullptr;
    game::MusicController* clock = nullptr;
    ScriptedMusicPlayer* player = nullptr;
    engine::GameObject* container = nullptr;
    engine::Transform* tapLine = nullptr;

    // `makeMatch` adds the controller (a subclass, when a test records calls) to the object.
    static BareMatch Make(std::function<game::GameController*(engine::GameObject&)> makeMatch = nullptr);

    // A chart of rows; each row is the list of its sections.
    void SetChart(std::vector<std::vector<game::ChartSection>> rows);
    // Takes every row the chart has up to `horizon` (one per call of the spawner).
    void SpawnUpTo(float horizon);
    // Notes handed out by all pools, in the search order.
    std::vector<game::BoxBase*> NotesInPlay() const;
};

// A section of `notes` notes starting at `time` in the lane of `noteId`.
game::ChartSection Section(float time, int noteId, bool player = true, float length = 0.0f, int notes = 1);

class MatchTest : public EngineTest {
  protected:
    // A fresh play state on the demo catalogue at that song and difficulty, then the "Game"
    // scene; answers the scene's match controller once it has started (null when it has not).
    // In another mode the scene is that mode's match scene.
    game::GameController* OpenMatch(const std::string& songId, game::Difficulty difficulty = game::Difficulty::normal,
                                    game::GameMode mode = game::GameMode::FreePlay);
    // Steps until the match plays; false when it does not within `maxSeconds` of game time. While
    // the song's tracks are decoded it waits a little real time per frame.
    bool StepToPlaying(double maxSeconds = 30.0);
    // Steps frames until `done` holds (false after `maxFrames`).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 20000);

    game::GameController* match() const { return game::GameController::THIS.get(); }
    float MusicTime() const;

    // Screen pixels of a world point through the match's camera.
    engine::Vector2 ScreenOf(float worldX, float worldY) const;
    void FingerDown(int finger, float worldX, float worldY);
    void FingerMove(int finger, float worldX, float worldY);
    void FingerUp(int finger, float worldX, float worldY);

  private:
    void PushFinger(engine::RawInputEvent::Kind kind, int finger, float worldX, float worldY);
};

}  // namespace testing_support
