/*
 * Trigger and each lifecycle callback only invoke their own event list, so the effect lies
 * entirely in the bound calls.
 */
#include "presentation/triggers/LogicTrigger.h"

namespace game {

void LogicTrigger::Trigger() { OnTrigger.Invoke(); }
void LogicTrigger::Start() { OnStart.Invoke(); }
void LogicTrigger::OnEnable() { OnEnableEvent.Invoke(); }
void LogicTrigger::OnDisable() { OnDisableEvent.Invoke(); }
void LogicTrigger::OnDestroy() { OnDestroyEvent.Invoke(); }

}  // namespace game
