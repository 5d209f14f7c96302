/*
 * Turns raw input events into the touches, key changes and typed text of one frame. Sources and
 * Push fill a queue; Poll drains it once per frame, updates the fingers and keys, and then
 * rebuilds the touch list that the queries read. A finger reports one phase per frame, so a quick
 * tap is spread over several polls and events that come too early are put back in the queue. Mouse
 * queries are answered from the finger with id 0. All of it shares one State object, with no
 * locking.
 */
#include "engine/Input.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine {
namespace {

// Lives from its PointerDown until the poll after its end was reported. Began and the end are
// separate flags because both can become due within one frame.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 lastReported;
    bool beganPending = true;  // Began not yet reported
    bool lifted = false;
    bool canceled = false;
    bool endReported = false;
    bool moved = false;     // moved since the last report
    bool deferring = false; // its later events wait for the next frame
};

// Plain vectors with reserved room: a tap in steady play allocates nothing.
struct State {
    State() {
        fingers.reserve(16);
        touches.reserve(16);
        queue.reserve(64);
        later.reserve(16);
    }
    std::vector<std::shared_ptr<InputSource>> sources;
    std::vector<RawInputEvent> queue;
    std::vector<RawInputEvent> later;
    std::vector<Finger> fingers;  // kept ordered by id so touch order is stable
    std::vector<Touch> touches;
    std::set<KeyCode> held, down, up;
    std::string typed;
    bool entryOpen = false;
    bool keysToEntry = false;  // entryOpen, or it closed during this frame
    bool warnedTooManyFingers = false;
};

State& S() {
    // Never deleted, so input can still be queried while other statics are being destroyed.
    static State* s = new State();
    return *s;
}

// The pointer is good only until a finger is added or removed, since the fingers lie in a vector.
Finger* FindFinger(int id) {
    for (Finger& f : S().fingers)
        if (f.id == id) return &f;
    return nullptr;
}

void AddFinger(const Finger& f) {
    auto& v = S().fingers;
    auto it = v.begin();
    while (it != v.end() && it->id < f.id) ++it;
    v.insert(it, f);
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, not an error.
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

namespace {
const Touch* Pointer0() {
    for (const Touch& t : S().touches)
        if (t.fingerId == 0) return &t;
    return nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = Pointer0();
    return button == 0 && t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
    const Touch* t = Pointer0();
    return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = Pointer0();
    // True for a single frame, because the next poll drops the finger.
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector3 Input::mousePosition() {
    // The touch holds the position of the last finished poll. Without finger 0 the answer is a
    // default Vector3, not the last known place.
    if (const Touch* t = Pointer0()) return Vector3(t->position);
    const Finger* f = FindFinger(0);
    return f ? Vector3(f->position) : Vector3();
}

bool Input::GetKeyDown(KeyCode key) { return !S().keysToEntry && S().down.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return !S().keysToEntry && S().held.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return !S().keysToEntry && S().up.count(key) > 0; }
const std::string& Input::inputString() { return S().typed; }

// Keys are withheld from the game at once on opening. Closing leaves keysToEntry set until the
// next poll, so the key press that closes the entry does not also reach GetKeyDown in that frame.
void Input::OpenTextEntry() { S().entryOpen = S().keysToEntry = true; }
void Input::CloseTextEntry() { S().entryOpen = false; }
bool Input::textEntryOpen() { return S().entryOpen; }
// Reads the key presses past the keysToEntry block; whether an entry is open is not checked.
bool Input::GetEntryKeyDown(KeyCode key) { return S().down.count(key) > 0; }

void Input::AddSource(std::shared_ptr<InputSource> source) { S().sources.push_back(std::move(source)); }

void Input::RemoveSource(const std::shared_ptr<InputSource>& source) {
    auto& v = S().sources;
    // Removes every entry of this source, even if it was added more than once.
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

void Input::Push(const RawInputEvent& e) { S().queue.push_back(e); }

void Input::Poll(float frameDelta) {
    State& s = S();
    // Sources append behind events that were deferred or pushed earlier, so older events are
    // handled first.
    for (auto& src : s.sources) src->Poll(s.queue);
    // Fingers whose end was reported last frame are gone now.
    std::erase_if(s.fingers, [](const Finger& f) { return f.endReported; });
    // Each poll decides anew whether a finger must wait; an event put back once may be put back
    // again.
    for (Finger& f : s.fingers) f.deferring = false;
    s.down.clear();
    s.up.clear();
    s.typed.clear();
    s.later.clear();
    // Only here do keys return to the game after the entry was closed.
    s.keysToEntry = s.entryOpen;
    std::vector<std::string> consoleLines;
    for (const RawInputEvent& e : s.queue) {
        using K = RawInputEvent::Kind;
        // Kinds not named here count as pointer events and are matched to a finger by id.
        bool pointer = e.kind != K::KeyDown && e.kind != K::KeyUp && e.kind != K::Text && e.kind != K::Console;
        Finger* f = pointer ? FindFinger(e.pointerId) : nullptr;
        if (f && f->deferring) {
            s.later.push_back(e);  // keep the order of one finger's events
            continue;
        }
        switch (e.kind) {
            case K::PointerDown:
                // With down, up and down again in one poll, the first poll reports Began, the
                // second Ended, and the second landing becomes a new finger in the third.
                if (f && f->lifted) {
                    // Lands again before its end was seen: wait for the next frame.
                    f->deferring = true;
                    s.later.push_back(e);
                } else if (!f && s.fingers.size() >= size_t(kMaxTouches)) {
                    if (!s.warnedTooManyFingers)
                        Debug::LogWarning("More than " + std::to_string(kMaxTouches) +
                                          " fingers are down at once; further ones are ignored");
                    s.warnedTooManyFingers = true;
                } else if (!f) {
                    Finger nf;
                    nf.id = e.pointerId;
                    nf.position = nf.lastReported = e.position;
                    AddFinger(nf);
                }
                break;
            case K::PointerMove:
                if (f && !f->lifted) {
                    f->position = e.position;
                    f->moved = true;
                }
                break;
            case K::PointerUp:
            case K::PointerCancel:
                if (f && !f->lifted) {
                    f->position = e.position;
                    f->lifted = true;
                    f->canceled = e.kind == K::PointerCancel;
                }
                break;
            case K::KeyDown:
                // Key repeats find the key already held and give no second down. A press and
                // release within one poll sets both down and up, though GetKey never sees the key
                // held.
                if (!s.held.count(e.key)) s.down.insert(e.key);
                s.held.insert(e.key);
                break;
            case K::KeyUp:
                // A release counts only for a key known to be held.
                if (s.held.erase(e.key)) s.up.insert(e.key);
                break;
            case K::Text:
                s.typed += e.text;
                break;
            case K::Console:
                consoleLines.push_back(e.text);
                break;
        }
    }
    // The queue now holds just the deferred events; the handled ones sit in later until the next
    // poll clears it.
    std::swap(s.queue, s.later);
    // After the queue is settled: a command may push input of its own.
    if (consoleHandler)
        for (const std::string& line : consoleLines) consoleHandler(line);
    // Rebuilt only after the console commands ran, so those still see the touches of the frame
    // before.
    s.touches.clear();
    for (Finger& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaTime = frameDelta;
        t.deltaPosition = f.position - f.lastReported;
        // Began comes before the lift is looked at. A finger that lands at x 10 and lifts at x 12
        // within one poll reports Began at 12 with no delta, then Ended on the next.
        if (f.beganPending) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            f.beganPending = false;  // a finger lifted within the same frame ends on the next one
        } else if (f.lifted) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.endReported = true;
        } else {
            // A finger that moved away and back to its last reported place has no delta and counts
            // as stationary.
            bool moved = f.moved && (t.deltaPosition.x != 0 || t.deltaPosition.y != 0);
            t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        f.moved = false;
        // Deltas are measured from report to report, so several moves in one frame add up to one.
        f.lastReported = f.position;
        s.touches.push_back(t);
    }
}

// Also drops the registered sources, held keys and queued events, so sources have to be added
// again. The object itself stays, which keeps references from S() valid.
void Input::Reset() { S() = State{}; }

}  // namespace engine
