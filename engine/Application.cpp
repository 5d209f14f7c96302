/*
 * Keeps the process-wide state and passes pause changes on. A change goes first to the world's
 * components, then to the listeners, and last to the preferences. Addresses pass a scheme check
 * before they reach the installed opener.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"

namespace engine {

void Application::SetPaths(std::string persistentData, std::string content) {
    persistentDataPath_ = std::move(persistentData);
    contentPath_ = std::move(content);
}

void Application::SetPaused(bool paused) {
    // A second report of the state it is in changes nothing: the hook runs once per change.
    if (paused == !focused_) return;
    focused_ = !paused;
    World::BroadcastApplicationPause(paused);
    // Iterates over a copy, because a listener may add or remove listeners while it runs; one
    // removed during the pass is still called this time.
    auto listeners = pauseListeners_;
    for (auto& [id, fn] : listeners)
        if (fn) fn(paused);
    // Saving comes last, so preferences written by the hooks and listeners above are included.
    if (paused) PlayerPrefs::Save();
}

int Application::AddPauseListener(std::function<void(bool)> fn) {
    pauseListeners_.push_back({++lastListenerId_, std::move(fn)});
    return lastListenerId_;
}

void Application::RemovePauseListener(int id) {
    std::erase_if(pauseListeners_, [id](const auto& p) { return p.first == id; });
}

bool Application::OpenURL(const std::string& url) {
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) {
        Debug::LogWarning("Refusing to open an address that is not http or https");
        return false;
    }
    // Without an opener the address is just logged, and the call still reports success.
    if (!urlOpener_) {
        Debug::Log("OpenURL: " + url);
        return true;
    }
    return urlOpener_(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener_ = std::move(opener); }

// The paths, the URL opener and lastListenerId_ survive, so an id from before the reset never
// matches a later listener.
void Application::ResetState() {
    playing_ = false;
    quitting_ = false;
    quitRequested_ = false;
    focused_ = true;
    pauseListeners_.clear();
}

}  // namespace engine
