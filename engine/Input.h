#pragma once
// Touches, mouse and keys as game code reads them, once per frame. Backends (the SDL window, a
// touch script, tests) push raw pointer and key events; the frame's poll step turns them into
// touches with phases: Began on the frame a finger lands, Moved or Stationary while it stays,
// Ended for exactly one frame after it lifts. A tap shorter than a frame still gives Began on one
// frame and Ended on the next.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left, y up
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None, Escape, Space, Return, Backspace, Left, Right, Up, Down, A, D, F, J, K, P, S, Q, W, BackQuote,
    Alpha0, Alpha1, Alpha2  // the digit keys of the top row
};

struct RawInputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text, Console };
    Kind kind = Kind::PointerDown;
    int pointerId = 0;
    Vector2 position;  // screen pixels, y up
    KeyCode key = KeyCode::None;
    std::string text;  // Text: typed characters (UTF-8); Console: a whole debug-console line
};

// A source of raw events, polled at the start of every frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(std::vector<RawInputEvent>& out) = 0;
};

class Input {
public:
    // Fingers tracked at once; a finger that lands while this many are down is ignored for its
    // whole press (one warning per run), so a flood of scripted fingers cannot stall the frame.
    static constexpr int kMaxTouches = 20;

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static inline bool multiTouchEnabled = true;

    // The mouse is pointer 0; buttons other than 0 are not tracked.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // The game's keys: none while a text entry holds the keyboard (see OpenTextEntry).
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Characters typed this frame (UTF-8), for text fields.
    static const std::string& inputString();

    // A one-line entry (the debug console's) holds the keyboard: typed keys are the entry's, so the
    // game's key queries answer nothing until the frame after CloseTextEntry (the key that closes
    // the entry is not seen by the game either). The entry reads its keys with GetEntryKeyDown.
    // The window turns on the system's text input while an entry is open.
    static void OpenTextEntry();
    static void CloseTextEntry();
    static bool textEntryOpen();
    static bool GetEntryKeyDown(KeyCode key);

    // Backend side.
    static void AddSource(std::shared_ptr<InputSource> source);
    static void RemoveSource(const std::shared_ptr<InputSource>& source);
    // Takes the debug-console lines of a poll (scripted runs type them whole); none drops them.
    static inline std::function<void(const std::string&)> consoleHandler;

    static void Push(const RawInputEvent& e);  // queued for the next poll
    static void Poll(float frameDelta);        // frame loop
    static void Reset();
};

}  // namespace engine
