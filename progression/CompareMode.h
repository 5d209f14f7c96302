#pragma once
// How a filter compares a count or a value with its target. Authored assets store the number.

namespace game {

enum class CompareMode { EQUALS = 0, LESS_THAN = 1, MORE_THAN = 2 };

}  // namespace game
