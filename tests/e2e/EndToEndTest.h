#pragma once
// Whole runs of the game as a person plays them: the engine starts on the game's first scene (the
// launcher) with the touches of a script from tests/fixtures/touch/ and is stepped frame by frame
// on the stepping clock, with the null renderer and audio. Frames of a script count from the
// first frame of the run, as they do for `tapline --headless --touch-script`.

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/EngineTest.h"

namespace testing_support {

class EndToEndTest : public EngineTest {
protected:
    void Configure(engine::EngineConfig& config) override;

    // Restarts the engine (on `contentDir` when it is set), opens the first scene and feeds it
    // the touches of the named script.
    void Launch(const std::string& script);
    // Steps until `done` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    static std::string ActiveScene();
    // The launcher is open and has started.
    static bool AtLauncher();

    // A content folder of its own for the run; empty for the game's.
    std::filesystem::path contentDir;
};

}  // namespace testing_support
