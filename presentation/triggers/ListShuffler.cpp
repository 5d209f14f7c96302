/*
 * Draws from the caller's generator when there is one, otherwise from the engine's random source.
 */
#include "presentation/triggers/ListShuffler.h"

#include "engine/Random.h"

namespace game {

int ListShuffler::Draw(int bound, const Generator& generator) {
    return generator ? generator(bound) : engine::Random::Range(0, bound);
}

}  // namespace game
