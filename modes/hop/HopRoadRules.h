#pragma once
// The road's two choices for each new platform: its lane, from the change of singing direction
// and the time since the platform before, and whether it moves sideways. Both draw from a random
// source that tests can script; by default the engine's seeded generator.

#include <functional>

#include "modes/hop/HopModeConfig.h"

namespace game {

// An int in [min, max) (max excluded), as engine::Random::Range gives.
using HopRandom = std::function<int(int min, int max)>;
HopRandom EngineHopRandom();

// What the lane choice needs of a platform. A platform without a tile has no note id.
struct HopLaneSpot {
    bool hasTile = false;
    int noteId = 0;
    int lane = HopModeConfig::middleLane;
    float time = 0.0f;
};

// The lane of `next` after `previous` (none for the road's first platform: the middle lane). The
// same note id, or ids 1 and 2 in either order, keep the lane; a platform without a tile (the first,
// or one laid past the chart's last tile) keeps it too. Otherwise the platform moves 1 to 4 lanes,
// more for a longer gap, left for a lower note id and right for a higher one, within lanes 0 to 4.
int ChooseHopLane(const HopLaneSpot* previous, const HopLaneSpot& next, const DNBChangeLaneConfig& config,
                  const HopRandom& random);

// The moving-platform chance, carried from platform to platform of a run.
class MovingPlatformChance {
public:
    float movingChance = 0.0f;  // percent

    // Draws first, always. Only when both gaps are long enough is the chance tested: a draw at or
    // under the chance moves the platform (unless in test mode) and sets the chance back to one
    // step, any other draw raises it by one step.
    bool IsPlatformMoving(float gapNext, float gapPrevious, bool testMode, const HopRandom& random);
};

}  // namespace game
