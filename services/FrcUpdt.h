#pragma once
// The force-update check of the legacy backend, placed by mode select when it starts. The game
// does not talk to that backend yet, so the check does nothing.

#include "engine/Component.h"

namespace game {

class FrcUpdt : public engine::ComponentOf<FrcUpdt> {};

}  // namespace game
