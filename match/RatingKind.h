#pragma once
// The rating of a hit, by the note's distance from the tap line.

namespace game {

enum class RatingKind { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

}  // namespace game
