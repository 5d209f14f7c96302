#pragma once
// Anything content can fire: the base of the trigger components. The base does nothing when
// fired; each kind of trigger says what firing it does.

#include "engine/Component.h"

namespace game {

class DoTrigger : public engine::ComponentOf<DoTrigger> {
public:
    ENGINE_OPERATIONS;

    virtual void Trigger() {}
};

}  // namespace game
