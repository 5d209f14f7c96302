#include "presentation/triggers/AnimationTick.h"

namespace game {

void AnimationTick::Tick(int /*bpm*/) { Trigger(); }

}  // namespace game
