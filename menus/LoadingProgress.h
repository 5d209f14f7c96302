#pragma once
// The percentage both loading overlays show. It is tied to no real progress: it rises by a random
// step each frame (thirteen chances in eighteen of no step, else 1 to 5) and stops at 99 until
// the overlay is ended, so it reaches 99 after about two seconds at 60 frames per second.

#include <array>
#include <string>

namespace game {

class LoadingProgress {
public:
    static constexpr std::array<int, 18> kSteps = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};

    int progress = 0;
    std::string suffix = "%";
    // Set once a caller shows its own text: the frame no longer writes the percentage.
    bool customText = false;

    // One frame's step.
    void Advance();
    std::string Text() const { return std::to_string(progress) + suffix; }
};

}  // namespace game
