#pragma once
// Whole runs of the game as a person plays them: the engine starts on the launcher (as
// `tapline --scene Launcher` does) with the touches of a script from tests/fixtures/touch/ and is
// stepped frame by frame on the stepping clock, with the null renderer and audio. Frames of a
// script count from the first frame of the run, as they do for `tapline --headless --touch-script`.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "tests/support/EngineTest.h"

namespace engine {
class GameObject;
}
namespace game {
class GameController;
}

namespace testing_support {

class EndToEndTest : public EngineTest {
protected:
    void Configure(engine::EngineConfig& config) override;

    // Restarts the engine (on `contentDir` when it is set), opens the launcher (or `scene`) and
    // feeds it the touches of the named script.
    void Launch(const std::string& script, const std::string& scene = "");
    // Steps until `done` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    // Steps until the song plays (its countdown is over); false after `maxFrames`.
    bool StepUntilPlaying(int maxFrames = 60 * 20);

    static std::string ActiveScene();
    // The launcher is open and has started.
    static bool AtLauncher();
    // The game scene's match, none outside it.
    static game::GameController* Match();
    // Taps "No thanks" on the revive panel that shows, as a finger does; false when none shows.
    static bool DeclineRevive();
    // The object is shown and a touch at `at` (screen pixels) lands inside its rectangle: a
    // script's tap meets the button it is meant for.
    static bool Covers(const engine::GameObject* button, engine::Vector2 at);

    // A content folder of its own for the run; empty for the game's.
    std::filesystem::path contentDir;
};

}  // namespace testing_support
