#pragma once
// Process-wide facts of the running game: where data and content live, quitting, pausing.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    static inline std::string productName = "tapline";
    static inline std::string identifier = "com.tapline.game";
    static inline std::string version = "0.0.0";
    static inline std::string platform = "Linux";
    static inline int targetFrameRate = 60;

    // The folder for everything the game saves (preferences, save files, logs).
    static const std::string& persistentDataPath() { return persistentDataPath_; }
    // The content folder; resources live in its "resources" subfolder.
    static const std::string& contentPath() { return contentPath_; }
    static void SetPaths(std::string persistentData, std::string content);

    static bool isPlaying() { return playing_; }
    static bool isQuitting() { return quitting_; }
    static bool isFocused() { return focused_; }
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Going to the background and back: components hear OnApplicationPause, listeners too,
    // and the preferences are committed. While in the background every voice of the audio holds
    // its place (no sound, music time stands), as a phone plays nothing of a game it has put
    // aside; frames still run, for the screens over it and for what the game does not stop itself.
    static void SetPaused(bool paused);
    static bool isPaused() { return !focused_; }
    static int AddPauseListener(std::function<void(bool)> fn);
    static void RemovePauseListener(int id);

    // Opens an address in the platform browser; only http and https addresses are opened.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Engine side.
    static void SetPlaying(bool p) { playing_ = p; }
    static void SetQuitting(bool q) { quitting_ = q; }
    static void ResetState();

private:
    static inline std::string persistentDataPath_;
    static inline std::string contentPath_;
    static inline bool playing_ = false;
    static inline bool quitting_ = false;
    static inline bool quitRequested_ = false;
    static inline bool focused_ = true;
    static inline int lastListenerId_ = 0;
    static inline std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
    static inline std::function<bool(const std::string&)> urlOpener_;
};

}  // namespace engine
