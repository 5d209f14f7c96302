#pragma once
// A trigger whose effect is wired by content: firing it runs `OnTrigger`, and the other lists run
// at the component's start, enable, disable and destruction. The lists hold bound calls of named
// operations of other components, so content reaches only what those components offer.

#include "engine/Event.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class LogicTrigger : public engine::ComponentOf<LogicTrigger, DoTrigger> {
public:
    engine::Event<> OnTrigger;
    engine::Event<> OnStart;
    engine::Event<> OnEnableEvent;
    engine::Event<> OnDisableEvent;
    engine::Event<> OnDestroyEvent;

    void Trigger() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
