#pragma once
// The game's random numbers: one seedable generator, so a seeded run repeats exactly.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // A float in [min, max] (both ends included, as the engine's float range is).
    static float Range(float min, float max);
    // An int in [min, max) (max excluded); min when max <= min.
    static int Range(int min, int max);
    static float value();  // in [0, 1]
    static uint64_t Next();
};

}  // namespace engine
