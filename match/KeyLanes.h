#pragma once
// The keyboard as fingers on the lanes: a held key is a finger resting on its lane's tap line
// (lanes 0 to 3: D F J K, or the arrows left, down, up, right). Each frame the keys become touches
// with the phases a finger has (Began on the frame the key goes down, Stationary while it is
// held, Ended on the frame it is let go), appended to the frame's real touches, so a key goes
// through the same touch path as a finger and is judged the same. A key pressed and let go within
// one frame still begins on that frame and ends on the next; a key let go and pressed again within
// one frame ends the old finger and begins a new one.
//
// A lane held by two keys at once is one finger, lifted when the last of them is let go.

#include <array>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace game {

class KeyLanes {
public:
    static constexpr int kLanes = 4;
    // Finger ids of key touches, far above those of real fingers.
    static constexpr int kFirstFinger = 1000;

    // The keys that play a lane.
    static const std::array<engine::KeyCode, 2>& KeysOf(int lane);

    // This frame's touches: `touches` followed by one per lane a key holds or just let go, at
    // `laneScreen[lane]` (screen pixels). The list is kept and reused.
    const std::vector<engine::Touch>& Merge(const std::vector<engine::Touch>& touches,
                                            const std::array<engine::Vector2, kLanes>& laneScreen);

private:
    enum class State { Up, Held, Ending };
    struct Lane {
        State state = State::Up;
        int finger = 0;  // 0 or 1: a lane let go and pressed in one frame takes the other id
        bool endNext = false;  // pressed and let go within one frame
    };
    void AddTouch(int lane, const Lane& l, engine::TouchPhase phase, engine::Vector2 at);
    std::array<Lane, kLanes> lanes_{};
    std::vector<engine::Touch> merged_;
};

}  // namespace game
