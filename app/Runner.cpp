/*
 * Turns the run options into an engine configuration, takes the folder lock, starts the engine,
 * runs frames from the first scene and maps the outcome to an exit code. The order matters: the
 * lock comes before Init, content is registered before the scene is looked up, and each return
 * after Init goes through Shutdown. The lock is a local of Run, so it is held until Shutdown is
 * done.
 */
#include "app/Runner.h"

#include <iostream>
#include <limits>
#include <memory>

#include "app/InstanceLock.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/input/TouchScript.h"
#include "engine/render/RenderSystem.h"
#include "platform/DebugConsole.h"

namespace app {

int Run(const RunOptions& options) {
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Debug::ParseLevel(options.logLevel, level);
    engine::Debug::SetConsoleLevel(level);
    platform::DebugConsole::AllowUnlocks(options.debugUnlocks);

    engine::EngineConfig config;
    config.headless = options.headless;
    if (options.headless) {
        // Plain headless runs keep draw lists only; a screenshot needs real pixels.
        config.renderer = options.screenshot.empty() ? engine::RendererKind::Null : engine::RendererKind::Offscreen;
    } else {
        config.renderer = engine::RendererKind::Window;
        config.clock = std::make_unique<engine::RealClock>();
    }
    // Without a frame count a headless run stops after 600 frames, while a windowed one is in
    // effect unbounded.
    int frames = options.frames.value_or(options.headless ? 600 : std::numeric_limits<int>::max());
    if (!options.screenshot.empty()) {
        config.screenshotFile = options.screenshot;
        // With frames 200 and no screenshotFrame, frame 200 is saved; with neither, frame 60.
        config.screenshotFrame = options.screenshotFrame.value_or(options.frames ? *options.frames : 60);
    }
    config.dataDir =
        options.dataDir.empty() ? engine::Engine::DefaultDataDir() : std::filesystem::path(options.dataDir);
    // Taken before the engine truncates the log or reads the preferences of a folder in use.
    InstanceLock lock;
    // Only HeldElsewhere ends the run. Unavailable lets the game go on without a lock, for
    // instance on a folder that cannot be written.
    if (lock.Acquire(config.dataDir) == InstanceLock::Outcome::HeldElsewhere) {
        std::cerr << "tapline: another tapline is already running on the data folder " << config.dataDir.string()
                  << "; this one exits\n";
        return 2;
    }
    config.contentDir = options.contentDir;
    config.seed = options.seed;
    config.audioBufferFrames = options.audioBufferFrames;
    // Cleared before Init, so that errors logged during start-up count towards the exit code too.
    engine::Debug::ResetErrorCount();
    engine::Engine::Init(std::move(config));
    if (!engine::Render::ready()) {
        std::cerr << "tapline: no window could be opened (is there a display?); run with --headless to play "
                     "without one\n";
        engine::Engine::Shutdown();
        return 2;
    }
    if (!options.touchScript.empty()) engine::Input::AddSource(engine::TouchScript::Load(options.touchScript));
    content::RegisterAll();

    std::string first = options.scene.empty() ? content::FirstScene() : options.scene;
    if (!engine::SceneManager::HasScene(first)) {
        engine::Debug::LogError("Unknown scene '" + first + "'");
        engine::Engine::Shutdown();
        return 1;
    }
    engine::SceneManager::LoadScene(first);
    engine::Engine::Run(frames);
    engine::Engine::Shutdown();
    int errors = engine::Debug::ErrorCount();
    // A windowed run returns 0 even when errors were logged.
    if (errors > 0 && options.headless) {
        std::cerr << "tapline: " << errors << " error(s) were logged\n";
        return 1;
    }
    return 0;
}

}  // namespace app
