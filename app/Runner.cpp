#include "app/Runner.h"

#include <iostream>

#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace app {

int Run(const RunOptions& options) {
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Debug::ParseLevel(options.logLevel, level);
    engine::Debug::SetConsoleLevel(level);

    if (!options.headless) {
        std::cerr << "tapline: the window is not available in this build yet; run with --headless\n";
        return 2;
    }

    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = options.dataDir;
    config.contentDir = options.contentDir;
    config.seed = options.seed;
    config.audioBufferFrames = options.audioBufferFrames;
    engine::Debug::ResetErrorCount();
    engine::Engine::Init(std::move(config));
    content::RegisterAll();

    std::string first = options.scene.empty() ? content::FirstScene() : options.scene;
    if (!engine::SceneManager::HasScene(first)) {
        engine::Debug::LogError("Unknown scene '" + first + "'");
        engine::Engine::Shutdown();
        return 1;
    }
    engine::SceneManager::LoadScene(first);
    int frames = options.frames.value_or(600);
    engine::Engine::Run(frames);
    engine::Engine::Shutdown();
    int errors = engine::Debug::ErrorCount();
    if (errors > 0) {
        std::cerr << "tapline: " << errors << " error(s) were logged\n";
        return 1;
    }
    return 0;
}

}  // namespace app
