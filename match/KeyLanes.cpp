/*
 * Turns key states into touches by running a small state machine per lane. Merge copies the real
 * touches, then reads both keys of each lane and lets AddTouch append what the lane's state calls
 * for. The states carry over between frames, so Merge has to run once per frame.
 */
#include "match/KeyLanes.h"

#include "engine/Time.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

const std::array<KeyCode, 2>& KeyLanes::KeysOf(int lane) {
    static const std::array<std::array<KeyCode, 2>, kLanes> keys = {{{KeyCode::D, KeyCode::Left},
                                                                     {KeyCode::F, KeyCode::Down},
                                                                     {KeyCode::J, KeyCode::Up},
                                                                     {KeyCode::K, KeyCode::Right}}};
    // The lane is not checked; it must be from 0 to kLanes - 1.
    return keys[static_cast<size_t>(lane)];
}

void KeyLanes::AddTouch(int lane, const Lane& l, TouchPhase phase, engine::Vector2 at) {
    engine::Touch t;
    // Each lane owns two ids: lane 2 with finger 1 gets 1005.
    t.fingerId = kFirstFinger + 2 * lane + l.finger;
    t.position = at;
    t.deltaTime = engine::Time::unscaledDeltaTime;
    t.phase = phase;
    merged_.push_back(t);
}

const std::vector<engine::Touch>& KeyLanes::Merge(const std::vector<engine::Touch>& touches,
                                                  const std::array<engine::Vector2, kLanes>& laneScreen) {
    // Room for every finger the input lets in and every lane's key, taken on the first frame.
    constexpr size_t kMostTouches = engine::Input::kMaxTouches + 2 * kLanes;
    // Two per lane, since one frame can end a finger and begin the next.
    if (merged_.capacity() < kMostTouches) merged_.reserve(kMostTouches);
    merged_.assign(touches.begin(), touches.end());
    for (int lane = 0; lane < kLanes; ++lane) {
        Lane& l = lanes_[static_cast<size_t>(lane)];
        const engine::Vector2 at = laneScreen[static_cast<size_t>(lane)];
        bool down = false, up = false, held = false;
        for (KeyCode key : KeysOf(lane)) {
            down = down || Input::GetKeyDown(key);
            up = up || Input::GetKeyUp(key);
            held = held || Input::GetKey(key);
        }
        if (l.state == State::Ending) l.state = State::Up;
        // A second key on a held lane is the same finger; a key let go and pressed again is a new one.
        const bool pressedAgain = down && up;
        if (l.state == State::Held && (l.endNext || !held || pressedAgain)) {
            AddTouch(lane, l, TouchPhase::Ended, at);
            l.state = State::Ending;
            l.endNext = false;
            // Flipped at each lift, so a finger beginning in this same frame differs from the one
            // just ended.
            l.finger ^= 1;
            if (!down) continue;
        }
        if (l.state != State::Held && down) {
            AddTouch(lane, l, TouchPhase::Began, at);
            l.state = State::Held;
            // The key is already up again, so the next frame must end this finger even though it
            // sees no release.
            l.endNext = !held;
        } else if (l.state == State::Held) {
            AddTouch(lane, l, TouchPhase::Stationary, at);
        }
    }
    return merged_;
}

}  // namespace game
