#pragma once
// Tuning of the ball-hop mode.

namespace game {

struct HopModeConfig {
    // Long tiles (at least twice this long) are split into pieces this far apart, in seconds.
    static inline float splitStep = 0.2f;
    // The ball's sideways sensitivity until the player sets one on the settings screen.
    static constexpr float defaultSensitivity = 2.7f;
};

}  // namespace game
