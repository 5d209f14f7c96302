#pragma once

namespace content {
// "CharacterTestBench": a development scene with one character ("bf") on an empty stage and the
// keyboard bench (TestCharacterController): 0, 1 and 2 pick long notes, singing or misses, and
// the arrows play the lanes.
void RegisterCharacterTestBenchScene();
inline constexpr const char* kCharacterTestBenchScene = "CharacterTestBench";
}  // namespace content
