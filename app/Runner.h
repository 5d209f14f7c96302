#pragma once
// Starts the engine, opens the first scene and runs frames until the end.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct RunOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string scene;
    std::string dataDir;
    std::string contentDir;
    std::optional<uint64_t> seed;
    std::string logLevel = "info";
    int audioBufferFrames = 512;
    std::string screenshot;            // PNG to save
    std::optional<int> screenshotFrame;  // default: the last frame of a run with --frames, else 60
    std::string touchScript;           // JSON touch events to replay
    bool debugUnlocks = false;         // the console's unlock commands, for this run only
};

// The process exit code: 0; 1 when a headless run logged an error or the first scene is unknown;
// 2 when the window cannot be opened or another tapline runs on the same data folder.
int Run(const RunOptions& options);

}  // namespace app
