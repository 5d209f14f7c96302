#include "engine/Input.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

struct Finger {
    Vector2 position;
    Vector2 lastReported;
    bool beganPending = true;  // Began not yet reported
    bool lifted = false;
    bool canceled = false;
    bool endReported = false;
};

struct State {
    std::vector<std::shared_ptr<InputSource>> sources;
    std::vector<RawInputEvent> queue;
    std::map<int, Finger> fingers;  // ordered by id so touch order is stable
    std::vector<Touch> touches;
    std::set<KeyCode> held, down, up;
};

State& S() {
    static State* s = new State();
    return *s;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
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
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector3 Input::mousePosition() {
    if (const Touch* t = Pointer0()) return Vector3(t->position);
    auto it = S().fingers.find(0);
    return it != S().fingers.end() ? Vector3(it->second.position) : Vector3();
}

bool Input::GetKeyDown(KeyCode key) { return S().down.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().held.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().up.count(key) > 0; }

void Input::AddSource(std::shared_ptr<InputSource> source) { S().sources.push_back(std::move(source)); }

void Input::RemoveSource(const std::shared_ptr<InputSource>& source) {
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

void Input::Push(const RawInputEvent& e) { S().queue.push_back(e); }

void Input::Poll(float frameDelta) {
    State& s = S();
    for (auto& src : s.sources) src->Poll(s.queue);
    // Fingers that ended last frame are gone now.
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        if (it->second.endReported) it = s.fingers.erase(it);
        else ++it;
    }
    s.down.clear();
    s.up.clear();
    std::set<int> movedThisFrame;
    std::vector<RawInputEvent> later;  // a finger that lands again before its Ended was seen
    std::set<int> deferred;
    for (const RawInputEvent& e : s.queue) {
        using K = RawInputEvent::Kind;
        bool pointer = e.kind != K::KeyDown && e.kind != K::KeyUp;
        if (pointer && deferred.count(e.pointerId)) {
            later.push_back(e);  // keep the order of one finger's events
            continue;
        }
        switch (e.kind) {
            case K::PointerDown: {
                auto it = s.fingers.find(e.pointerId);
                if (it != s.fingers.end() && it->second.lifted) {
                    deferred.insert(e.pointerId);
                    later.push_back(e);
                    break;
                }
                Finger f;
                f.position = f.lastReported = e.position;
                s.fingers[e.pointerId] = f;
                break;
            }
            case K::PointerMove: {
                auto it = s.fingers.find(e.pointerId);
                if (it == s.fingers.end() || it->second.lifted) break;
                it->second.position = e.position;
                movedThisFrame.insert(e.pointerId);
                break;
            }
            case K::PointerUp:
            case K::PointerCancel: {
                auto it = s.fingers.find(e.pointerId);
                if (it == s.fingers.end() || it->second.lifted) break;
                it->second.position = e.position;
                it->second.lifted = true;
                it->second.canceled = e.kind == K::PointerCancel;
                break;
            }
            case K::KeyDown:
                if (!s.held.count(e.key)) s.down.insert(e.key);
                s.held.insert(e.key);
                break;
            case K::KeyUp:
                if (s.held.erase(e.key)) s.up.insert(e.key);
                break;
        }
    }
    s.queue = std::move(later);
    s.touches.clear();
    for (auto& [id, f] : s.fingers) {
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.deltaTime = frameDelta;
        if (f.beganPending) {
            t.phase = TouchPhase::Began;
            f.beganPending = false;  // a finger lifted within the same frame ends on the next one
        } else if (f.lifted) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.endReported = true;
            t.deltaPosition = f.position - f.lastReported;
        } else {
            t.deltaPosition = f.position - f.lastReported;
            t.phase = movedThisFrame.count(id) && (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
                          ? TouchPhase::Moved
                          : TouchPhase::Stationary;
        }
        f.lastReported = f.position;
        s.touches.push_back(t);
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
