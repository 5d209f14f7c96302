#pragma once
// Tuning of the ball-hop mode.

namespace game {

struct HopModeConfig {
    // Long tiles (at least twice this long) are split into pieces this far apart, in seconds.
    static inline float splitStep = 0.2f;
};

}  // namespace game
