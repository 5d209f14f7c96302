#pragma once
// The frame loop and the engine's start and end.
//
// One frame: poll input -> fixed steps -> Update -> web transfers -> routines -> tweens -> LateUpdate
// -> animators -> pending destroys -> pending scene loads -> render -> audio commands -> end-of-frame routines.
// Media systems (tweens, animators, rendering, audio) plug in through phase hooks.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// Where sound goes: Auto is the null backend when headless and the sound device otherwise.
enum class AudioBackendChoice { Auto, Null, Sdl };
// Where frames are drawn: nowhere (the draw list is kept, for tests and plain headless runs), into
// memory with SDL's software renderer (screenshots without a display), or into the SDL window.
enum class RendererKind { Null, Offscreen, Window };

struct EngineConfig {
    std::filesystem::path dataDir;     // empty: the platform's per-user data folder
    std::filesystem::path contentDir;  // empty: the content folder beside the program or in the source tree
    std::unique_ptr<Clock> clock;      // empty: a stepping clock at 60 frames per second
    std::optional<uint64_t> seed;
    bool headless = true;
    bool openLogFile = true;
    std::string prefsFileName = "prefs.db";
    AudioBackendChoice audioBackend = AudioBackendChoice::Auto;
    int audioBufferFrames = 512;   // frames per mix block of the sound device
    // Asked of the device (and the null backend mixes at it); clips are converted to what the
    // device gives. The game's tracks and effects are all 44.1 kHz, so they play unconverted.
    int audioSampleRate = 44100;
    RendererKind renderer = RendererKind::Null;
    int screenWidth = 720;  // the screen in pixels: the window's logical size, or the headless size
    int screenHeight = 1280;
    std::string windowTitle = "tapline";
    std::filesystem::path screenshotFile;  // when set, saved once frame screenshotFrame is drawn
    int screenshotFrame = 1;
};

enum class Phase { Input, AfterFixedStep, Tweens, Animators, Render, Audio, EndOfFrame, Shutdown };

class Engine {
public:
    static constexpr const char* kLogFileName = "tapline.log";  // in the data folder

    // False (logged) when the data folder cannot be used at all; the engine still runs, in memory.
    // Temporaries that an interrupted save left in the data folder are removed first.
    static bool Init(EngineConfig config);
    static void Step();
    static void Run(int frames);
    // Quit hooks, every object destroyed, preferences committed, registries cleared.
    static void Shutdown();
    static bool initialized();
    static bool headless();
    static Clock& clock();

    static int AddHook(Phase phase, std::function<void()> fn);
    static void RemoveHook(int id);

    static std::filesystem::path DefaultDataDir();
    static std::filesystem::path DefaultContentDir();
};

}  // namespace engine
