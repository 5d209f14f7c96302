#pragma once
// The primary advert SDK's notice that the application went to the background or came back to
// the foreground. It is raised from the engine's pause hook (a minimised window and its restore,
// a phone's home button and the return to the game) and, like every callback of that SDK, it
// arrives on the SDK's own thread: listeners move their work to the main thread with
// PrimaryAds::ExecuteInUpdate.
//
// A full-screen advert that pauses the game is not a trip to the background (the game is still in
// front, under its own advert), so such a pause and the resume after it raise nothing. Listeners
// belong to one engine run; they are dropped when it ends.

#include <functional>

namespace platform {

enum class AppState { Background, Foreground };

// "Background" or "Foreground".
const char* ToString(AppState state);

class AppStateEventNotifier {
public:
    using Listener = std::function<void(AppState)>;

    // Answers an id for Unsubscribe. The listener runs on the SDK's thread.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);
};

}  // namespace platform
