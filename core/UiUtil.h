#pragma once
// A button's action that opens this game's page in the platform store.

#include "engine/Component.h"

namespace game {

class UiUtil : public engine::ComponentOf<UiUtil> {
public:
    ENGINE_OPERATIONS;
    // Opens GameConfig::storeUrl; the engine opens only http and https addresses.
    void OpenStore();
};

}  // namespace game
