/*
 * Offers Trigger by name to content; the call is virtual, so the derived override runs.
 */
#include "presentation/triggers/DoTrigger.h"

namespace game {

const engine::OperationTable* DoTrigger::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Trigger", &DoTrigger::Trigger)});
    return &table;
}

}  // namespace game
