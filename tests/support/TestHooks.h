#pragma once
// Clears class-wide game state (singleton flags, cached configuration) between tests.

namespace testing_support {
void ResetGameStatics();
}
