// Test entry point: no window, no sound card, quiet console.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

int main(int argc, char** argv) {
    // Both here rather than through the test runner's environment, which passes only one.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
