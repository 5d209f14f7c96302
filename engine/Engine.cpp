/*
 * Starts the engine, drives its frames and takes it down again. Each frame advances the clock,
 * then runs input, fixed steps, updates, routines and rendering in a fixed order, with registered
 * hooks called at set phases between them. All of this works on one shared state, which outlives a
 * shutdown so that the engine can be started again. Init must come before Step, because it creates
 * the clock that Step reads.
 */
#include "engine/Engine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Modules.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
    // Set by RemoveHook; a marked hook is skipped at once but keeps its place until no pass is
    // running.
    bool removed = false;
};

struct State {
    bool initialized = false;
    bool headless = true;
    std::unique_ptr<Clock> clock;
    std::deque<Hook> hooks;  // stable while a hook adds another
    int lastHookId = 0;
    int runningHooks = 0;
    bool hooksRemoved = false;
    double lastFrameStart = 0;
    double fixedAccumulator = 0;
    bool firstFrame = true;
};

// Allocated once and never freed, so it remains usable while other static objects are destroyed at
// exit.
State& S() {
    static State* s = new State();
    return *s;
}

// The size is read again on each turn, so a hook added for the phase now running is called in the
// same pass.
void RunHooks(Phase phase) {
    // Index loop: a hook may add another.
    State& s = S();
    ++s.runningHooks;
    for (size_t i = 0; i < s.hooks.size(); ++i)
        if (s.hooks[i].phase == phase && !s.hooks[i].removed) s.hooks[i].fn();
    // Passes can nest, and only the outermost one erases; erasing earlier would shift the indexes
    // of the loops still running.
    if (--s.runningHooks == 0 && s.hooksRemoved) {
        std::erase_if(s.hooks, [](const Hook& h) { return h.removed; });
        s.hooksRemoved = false;
    }
}

void AdvanceTime() {
    State& s = S();
    double now = s.clock->BeginFrame();
    auto* stepping = dynamic_cast<SteppingClock*>(s.clock.get());
    double dt = now - s.lastFrameStart;
    if (s.firstFrame) {
        // The first frame has a nominal length so per-frame maths never divides by zero.
        dt = stepping ? stepping->step() : 1.0 / 60.0;
        s.firstFrame = false;
    }
    s.lastFrameStart = now;
    // Limits a long stall and turns a backward clock into zero. On a real clock realtimeAsDouble
    // takes the unclamped time, so it can run ahead of unscaledTimeAsDouble after a stall.
    dt = std::clamp(dt, 0.0, static_cast<double>(Time::maximumDeltaTime));
    // A negative time scale counts as zero. With dt 0.02 and scale 0.5, unscaled time grows by
    // 0.02 and game time by 0.01.
    double scaled = dt * std::max(0.0f, Time::timeScale);
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::deltaTime = static_cast<float>(scaled);
    Time::unscaledTimeAsDouble += dt;
    Time::timeAsDouble += scaled;
    // On the stepping clock real time is simulated too, so real-time waits repeat exactly.
    Time::realtimeAsDouble = stepping ? Time::unscaledTimeAsDouble : now;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    Time::timeSinceLevelLoad = static_cast<float>(Time::timeAsDouble - Time::levelLoadTime);
    ++Time::frameCount;
    // Fed with scaled time, so a time scale of zero adds no fixed steps.
    s.fixedAccumulator += scaled;
}

// Spends the accumulated time in equal steps and carries the rest to the next frame: with a step
// of 0.02, an accumulated 0.05 runs two steps and leaves about 0.01.
void RunFixedSteps() {
    State& s = S();
    // The lower bound keeps a zero or negative fixedDeltaTime from making steps that use up no
    // time.
    double step = std::max(0.001f, Time::fixedDeltaTime);
    int guard = 0;
    // At most eight steps run in a frame; on reaching that number, the time left over is discarded
    // below.
    while (s.fixedAccumulator >= step && guard++ < 8) {
        s.fixedAccumulator -= step;
        Time::fixedTime += static_cast<float>(step);
        World::RunFixedUpdate();
        Routines::ResumeReady(WaitSpec::Kind::FixedStep);
        RunHooks(Phase::AfterFixedStep);
    }
    if (guard >= 8) s.fixedAccumulator = 0;  // do not spiral after a long stall
}

}  // namespace

fs::path Engine::DefaultDataDir() {
    // An empty variable is treated like an unset one, which would otherwise give a path relative
    // to the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "tapline";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tapline";
    return fs::temp_directory_path() / "tapline";
}

fs::path Engine::DefaultContentDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder and stops before the root: a program in
        // /opt/game/build/bin can find /opt/game/content. The source folder is the fallback when
        // no parent matches.
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "content" / "resources", ec)) return dir / "content";
        }
    }
    return fs::path(TAPLINE_SOURCE_DIR) / "content";
}

// A false result means that the data folder cannot be written, not that the start failed:
// preferences, modules and the initialized flag are set up either way.
bool Engine::Init(EngineConfig config) {
    if (S().initialized) Shutdown();
    State& s = S();
    s.headless = config.headless;
    s.clock = config.clock ? std::move(config.clock) : std::make_unique<SteppingClock>();
    // lastFrameStart may still hold a time from the previous run; this flag makes the first frame
    // ignore it.
    s.firstFrame = true;
    s.fixedAccumulator = 0;
    Time::Reset();
    // Clears an earlier quit request, which would otherwise end Run before its first frame.
    Application::ResetState();
    fs::path data = config.dataDir.empty() ? DefaultDataDir() : config.dataDir;
    fs::path content = config.contentDir.empty() ? DefaultContentDir() : config.contentDir;
    Application::SetPaths(data.string(), content.string());
    Application::version = TAPLINE_VERSION;
    // A given seed makes the random sequence repeatable; without one the clock supplies it.
    Random::InitState(config.seed ? *config.seed : static_cast<uint64_t>(MonotonicSeconds() * 1e6));

    bool ok = true;
    std::string error;
    // The folder may exist and still be read-only, hence the separate access check. That check
    // leaves error empty, so the message then shows the path.
    if (!Files::EnsureFolder(data, &error) || ::access(data.c_str(), W_OK) != 0) {
        Debug::LogError("The data folder cannot be written (" + (error.empty() ? data.string() : error) +
                        "); progress is kept in memory for this run only");
        ok = false;
    } else if (config.openLogFile) {
        Debug::OpenLogFile((data / "tapline.log").string());
    }
    PlayerPrefs::Open(data / config.prefsFileName);
    Application::SetPlaying(true);
    s.initialized = true;
    Modules::InitAll(config);
    return ok;
}

// The order is a contract: fixed steps precede Update, tweens run between Update and LateUpdate,
// and animators follow LateUpdate. Destroys and pending scene loads are handled before the Render
// hooks.
void Engine::Step() {
    State& s = S();
    AdvanceTime();
    Input::Poll(Time::unscaledDeltaTime);
    RunHooks(Phase::Input);
    RunFixedSteps();
    World::RunUpdate();
    Routines::ResumeReady(WaitSpec::Kind::None);
    Resources::CompleteQueued();
    RunHooks(Phase::Tweens);
    World::RunLateUpdate();
    RunHooks(Phase::Animators);
    World::FlushDestroys();
    SceneManager::ProcessPendingLoads();
    RunHooks(Phase::Render);
    RunHooks(Phase::Audio);
    Routines::ResumeReady(WaitSpec::Kind::EndOfFrame);
    PlayerPrefs::Tick(Time::realtimeAsDouble);
    // Headless runs pass 0 in place of the target frame rate.
    s.clock->EndFrame(s.headless ? 0 : Application::targetFrameRate);
}

void Engine::Run(int frames) {
    // The quit request is checked between frames, so a frame that asks to quit still runs to its
    // end.
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Step();
}

// Components and Shutdown hooks are told first, while the world, resources and modules still
// exist. Preferences close after all of these, so teardown code can still write them. A second
// call does nothing.
void Engine::Shutdown() {
    State& s = S();
    if (!s.initialized) return;
    Application::SetQuitting(true);
    World::BroadcastApplicationQuit();
    RunHooks(Phase::Shutdown);
    World::DestroyEverything();
    Resources::UnloadAll();
    Modules::ShutdownAll();
    SceneManager::Reset();
    Input::Reset();
    PlayerPrefs::Close();
    Debug::CloseLogFile();
    Application::SetPlaying(false);
    s.hooks.clear();
    s.initialized = false;
}

bool Engine::initialized() { return S().initialized; }
bool Engine::headless() { return S().headless; }
// Needs an earlier Init, which creates the clock; Shutdown leaves it in place.
Clock& Engine::clock() { return *S().clock; }

// Ids start at 1 and keep counting across restarts, so an old id cannot remove a hook of a later
// run.
int Engine::AddHook(Phase phase, std::function<void()> fn) {
    S().hooks.push_back({++S().lastHookId, phase, std::move(fn), false});
    return S().lastHookId;
}

void Engine::RemoveHook(int id) {
    // Marked, then erased once no hook runs: a hook may remove itself.
    for (Hook& h : S().hooks)
        if (h.id == id) h.removed = true;
    S().hooksRemoved = true;
    if (S().runningHooks == 0) {
        std::erase_if(S().hooks, [](const Hook& h) { return h.removed; });
        S().hooksRemoved = false;
    }
}

}  // namespace engine
