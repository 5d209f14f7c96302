/*
 * Drives a load to its end from an engine routine, which owns the load meanwhile.
 */
#include "core/AssetRoutine.h"

namespace game {

engine::Routine AssetRoutine::RunSteps(AssetRoutine load) {
    while (load.Next()) co_await engine::NextFrame();
}

}  // namespace game
