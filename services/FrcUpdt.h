#pragma once
// The force-update check of the legacy backend, placed by mode select when it starts. Its start
// step does nothing, so the overlay it would build never shows.

#include "engine/Component.h"

namespace game {

class FrcUpdt : public engine::ComponentOf<FrcUpdt> {};

}  // namespace game
