/*
 * Turns the engine's pause and resume calls into Background and Foreground notices for subscribed
 * listeners. The first subscription of a run attaches the pause listener; OnPause then filters out
 * pauses caused by an advert and hands the rest to the primary network's thread.
 */
#include "platform/ads/AppStateEventNotifier.h"

#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "platform/ads/AdRuntime.h"
#include "platform/ads/AdScreen.h"

namespace platform {
namespace {

struct NotifierState {
    std::vector<std::pair<int, AppStateEventNotifier::Listener>> listeners;
    int lastId = 0;
    int pauseListener = 0;
    int shutdownHook = 0;
    // The last pause was a real trip to the background, so its resume is a return to the front.
    bool inBackground = false;
};

NotifierState& State() {
    static NotifierState state;
    return state;
}

void Raise(AppState appState) {
    auto& rt = detail::AdRuntime::Get();
    // Each callback holds its own copy of the listener, because it runs later on another thread;
    // unsubscribing after this point does not withdraw it.
    for (const auto& [id, listener] : State().listeners)
        rt.RaiseOnSdkThread([listener = listener, appState] { listener(appState); });
}

// AdScreen::Open pauses the application before it records the screen in the runtime, so the search
// by type covers a pause reported in between.
bool AdvertOnScreen() { return AdSimulation::CurrentScreen() || engine::FindObjectOfType<AdScreen>(); }

void OnPause(bool paused) {
    NotifierState& s = State();
    if (paused) {
        if (s.inBackground || AdvertOnScreen()) return;
        s.inBackground = true;
        Raise(AppState::Background);
        return;
    }
    // A resume whose pause was ignored ends here, so Foreground only ever follows a Background.
    if (!s.inBackground) return;
    s.inBackground = false;
    Raise(AppState::Foreground);
}

// Hooks into the engine run on the first subscription of the run.
void Attach() {
    NotifierState& s = State();
    if (s.pauseListener != 0 || !engine::Engine::initialized()) return;
    s.pauseListener = engine::Application::AddPauseListener(OnPause);
    // Resetting the whole state also zeroes pauseListener, which lets the next run attach again.
    s.shutdownHook = engine::Engine::AddHook(engine::Phase::Shutdown, [] { State() = NotifierState{}; });
}

}  // namespace

const char* ToString(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

int AppStateEventNotifier::Subscribe(Listener listener) {
    Attach();
    NotifierState& s = State();
    s.listeners.emplace_back(++s.lastId, std::move(listener));
    return s.lastId;
}

void AppStateEventNotifier::Unsubscribe(int id) {
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace platform
