#pragma once
// A perfect player for a loaded chart: every player note is pressed at the music time it reaches
// the tap line, on the tap line in its lane, and let go at the end of a long note, or a frame later
// for a short one. A song played by it rates every note PERFECT.
//
// Which sections become player notes follows the match's note generation for a stage without note
// mapping and without chart-event rules (the demo stages): the side (mustHitSection, flipped by
// the character swap and the song's data swap), note ids below 0 left out, the lane = id & 3, and
// the rows and player notes the match's own match/NoteDropRule leaves out. A note is long when its
// length × note speed reaches 2.8 world units.
//
// Arrival = chart start time + GameController::NoteArrivalOffset() (the music start offset, the
// note-timing offset and the player's delay setting, read when the script is made).
//
// Using a script:
//
//   // In a gtest match: sends each touch once the match's music time reaches it, at the screen
//   // point of the tap line through the match's camera at that moment.
//   auto script = PerfectScript::FromMatch(*match);      // after level setup
//   engine::Input::AddSource(script.Feed(match));
//
//   // For a run of the executable (--touch-script): events at seconds of unscaled time. The run's
//   // music must start at `musicZero`; runs on the stepping clock repeat exactly, so a gtest run of
//   // the same route can measure it (Timebase::Measure while the music plays).
//   script.WriteJson("perfect.json", {musicZero, ScreenMap::Headless()});
//
// Fingers: each note takes the lowest finger id free from its press to its release, so chords and
// overlapping notes get fingers of their own. Events at the same time list releases first.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/StagePrefabs.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Screen.h"

namespace engine {
class Camera;
class TouchScript;
}  // namespace engine

namespace game {
class GameController;
class LevelData;
}  // namespace game

namespace testing_support {

// How a chart is played: what the match would decide at setup.
struct PerfectScriptOptions {
    // Note speed in world units per second; decides which notes are long.
    float boxSpeed = 6.25f;
    // The player plays the sections not marked mustHitSection (character swap xor data swap).
    bool sidesFlipped = false;
    // Plays the other side's notes instead (the two-player match's second stream): every note of
    // that side is spawned, none is left out by the player's drop rule.
    bool otherSide = false;
    // Finger ids start here, so the two halves of a two-player run never share a finger.
    int firstFinger = 0;
    // The difficulty's minimum gap between two player notes (-1: none, as the demo stages on normal).
    float minTimeBetweenTwoNote = -1.0f;
    // World x of each lane's notes and world y of the tap line.
    std::array<float, 4> laneX{};
    float tapLineY = content::kTapLineY;
    // How long a short note is held.
    double shortHold = 1.0 / 60.0;

    // The demo game scene on a 9:16 screen at the base speed.
    static PerfectScriptOptions Default();
    // The live match's speed, sides, gap, lanes and tap line (after its level setup): the upper
    // line when its notes rise.
    static PerfectScriptOptions FromMatch(const game::GameController& match);
    // A two-player match's stream: the upper one rises to the upper line, the lower one falls to
    // the lower line; which chart side each is follows the side choice. The upper stream's
    // fingers start at 10.
    static PerfectScriptOptions ForStream(const game::GameController& match, bool upper);
};

// One player note the script plays.
struct PerfectNote {
    float chartTime = 0.0f;  // the section's start time
    int lane = 0;
    bool isLong = false;
    float length = 0.0f;     // seconds of the chart (a long note cut short by the next one: to it)
    double press = 0.0;      // music time at the tap line
    double release = 0.0;    // music time the finger lifts
    int finger = 0;
};

// One scripted finger event, in music time.
struct PerfectTouch {
    double musicTime = 0.0;
    int finger = 0;
    engine::RawInputEvent::Kind phase = engine::RawInputEvent::Kind::PointerDown;
    engine::Vector2 world;  // on the tap line, in the lane
    int note = 0;           // index into notes()
};

// World points to screen pixels (y up from the bottom left) of an orthographic camera that does
// not move.
struct ScreenMap {
    engine::Vector2 cameraPosition;
    float orthographicSize = content::kReferenceCameraSize;
    float width = static_cast<float>(engine::Screen::kDefaultWidth);
    float height = static_cast<float>(engine::Screen::kDefaultHeight);

    // A headless run: 720 x 1280, the game scene's camera at the origin fitted to 9:16.
    static ScreenMap Headless();
    static ScreenMap Of(const engine::Camera& camera);
    engine::Vector2 ToScreen(engine::Vector2 world) const;
};

// Where a run's music time sits on its unscaled clock, and its screen.
struct Timebase {
    double musicZero = 0.0;  // seconds of unscaled time at which the music time is 0
    ScreenMap screen = ScreenMap::Headless();

    // Read from a live match whose music is playing.
    static Timebase Measure(const game::GameController& match);
};

class PerfectScript {
  public:
    static PerfectScript FromChart(const game::LevelData& chart, const PerfectScriptOptions& options);
    // The match's loaded chart with the match's options.
    static PerfectScript FromMatch(const game::GameController& match);
    // One stream of a two-player match (see PerfectScriptOptions::ForStream), and both at once:
    // a finger per half.
    static PerfectScript FromStream(const game::GameController& match, bool upper);
    static PerfectScript BothStreams(const game::GameController& match);

    const std::vector<PerfectNote>& notes() const { return notes_; }
    // In time order; at equal times releases come first.
    const std::vector<PerfectTouch>& touches() const { return touches_; }
    const PerfectScriptOptions& options() const { return options_; }
    // The score of a flawless run of these notes at a difficulty number (easy 0, normal 1, hard 2),
    // without boosts. A short note scores its PERFECT bonus (combo + 2) + the difficulty number + 1;
    // a long note scores a point per box length held + the bonus + the difficulty number. A finger
    // keeps a long note until its tail's last half box has passed the line, and the combo is read
    // when the touch ends; of the notes of a chord, the one listed first counts first. `longNotes`,
    // when given, counts the long notes.
    int Score(int difficulty, int* longNotes = nullptr) const;

    // An input source for a live match (engine::Input::AddSource): each touch goes out in the first
    // frame whose music time (after that frame's audio step) has reached it. It sends nothing once
    // the match is gone.
    std::shared_ptr<engine::InputSource> Feed(engine::Ref<game::GameController> match) const;

    // The touch-script form the executable reads: {"time": seconds, "finger", "phase", "x", "y"}.
    std::string ToJson(const Timebase& timebase) const;
    // False (with the reason in `error`, when given) when the file cannot be written.
    bool WriteJson(const std::filesystem::path& path, const Timebase& timebase, std::string* error = nullptr) const;
    // The same events as a touch script for engine::Input::AddSource.
    std::shared_ptr<engine::TouchScript> ToTouchScript(const Timebase& timebase) const;
    // The same presses and releases played on the keyboard instead: each touch becomes the event
    // of its lane's first key (D F J K), {"time": seconds, "key", "phase"}.
    std::string ToKeyJson(const Timebase& timebase) const;
    std::shared_ptr<engine::TouchScript> ToKeyScript(const Timebase& timebase) const;

  private:
    void AssignFingers();
    void BuildTouches();

    PerfectScriptOptions options_;
    std::vector<PerfectNote> notes_;
    std::vector<PerfectTouch> touches_;
};

}  // namespace testing_support
