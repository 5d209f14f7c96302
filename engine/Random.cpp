/*
 * Every draw advances one shared 64-bit Mersenne Twister, so results depend on the seed and the
 * order of calls.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(0x7a9c11e5ULL);
    return gen;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().seed(seed); }

uint64_t Random::Next() { return Gen()(); }

float Random::value() {
    // The top 53 bits fit a double exactly; dividing by 2^53 - 1 makes 1.0 reachable.
    return static_cast<float>(static_cast<double>(Next() >> 11) / static_cast<double>((1ULL << 53) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace engine
