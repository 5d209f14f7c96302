/*
 * Adds one randomly drawn step per call and holds the result at 99.
 */
#include "menus/LoadingProgress.h"

#include <algorithm>

#include "engine/Random.h"

namespace game {

void LoadingProgress::Advance() {
    if (progress > 98) return;
    int step = kSteps[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kSteps.size())))];
    // From 98 a step of 5 would give 103; the cap makes it 99.
    progress = std::min(progress + step, 99);
}

}  // namespace game
