/*
 * Lane choice depends only on its arguments and the random source, while the moving chance builds
 * up from one platform to the next.
 */
#include "modes/hop/HopRoadRules.h"

#include <algorithm>

#include "engine/Random.h"

namespace game {

HopRandom EngineHopRandom() {
    return [](int min, int max) { return engine::Random::Range(min, max); };
}

int ChooseHopLane(const HopLaneSpot* previous, const HopLaneSpot& next, const DNBChangeLaneConfig& config,
                  const HopRandom& random) {
    if (!previous) return HopModeConfig::middleLane;
    if (!previous->hasTile || !next.hasTile) return previous->lane;
    const int a = previous->noteId, b = next.noteId;
    if (a == b || (a == 1 && b == 2) || (a == 2 && b == 1)) return previous->lane;
    const float gap = next.time - previous->time;
    int steps = 1;
    // The upper bound is excluded, so the longest gaps give 3 or 4 lanes and the middle ones 2 or
    // 3.
    if (gap >= config.time_change_4_lane) steps = random(3, 5);
    else if (gap >= config.time_change_3_lane) steps = random(2, 4);
    else if (gap >= config.time_change_2_lane) steps = 2;
    const int lane = b < a ? previous->lane - steps : previous->lane + steps;
    // From lane 3, 4 steps to the right give 7, which is held at lane 4.
    return std::clamp(lane, 0, static_cast<int>(HopModeConfig::laneX.size()) - 1);
}

bool MovingPlatformChance::IsPlatformMoving(float gapNext, float gapPrevious, bool testMode, const HopRandom& random) {
    const int r = random(0, 100);
    if (gapNext < HopModeConfig::movingMinGapNext || gapPrevious < HopModeConfig::movingMinGapPrevious) return false;
    // The test includes equality, so a draw of 0 passes even at the starting chance of 0.
    if (static_cast<float>(r) <= movingChance) {
        movingChance = HopModeConfig::movingChanceStep;
        return !testMode;
    }
    movingChance += HopModeConfig::movingChanceStep;
    return false;
}

}  // namespace game
