#pragma once
// One quiet headless engine for a whole fuzzing run, started before the first input: components
// need a world to live in. Nothing is logged to the console and no file is written but the
// preferences of a temporary data folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace fuzzing {

inline void StartEngine() {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Off);
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / ("tapline-fuzz-" + std::to_string(::getpid()));
    config.headless = true;
    config.openLogFile = false;
    config.audioBackend = engine::AudioBackendChoice::Null;
    engine::Engine::Init(std::move(config));
    content::RegisterAll();
}

}  // namespace fuzzing
