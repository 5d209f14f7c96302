/*
 * Forwards the tests' reset call to the game core's own function.
 */
#include "tests/support/TestHooks.h"

#include "core/GameStatics.h"

namespace testing_support {

void ResetGameStatics() { game::ResetStaticsForTests(); }

}  // namespace testing_support
