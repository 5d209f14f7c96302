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
};

// The process exit code: 0, or non-zero when the run could not start or (headless) logged an error.
int Run(const RunOptions& options);

}  // namespace app
