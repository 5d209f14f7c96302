/*
 * The live match is looked up on each call: the registered component first, then
 * `GameController::THIS`, then the scene's match.
 */
#include "chart/IMatchLink.h"

#include "core/GameStatic.h"
#include "match/GameController.h"

namespace game {
namespace {

// A function-local static is built on first use, so initialisation order between source files does
// not matter.
engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> match;
    return match;
}

}  // namespace

IMatchLink* IMatchLink::Current() {
    if (auto* match = dynamic_cast<IMatchLink*>(Registered().get())) return match;
    if (auto* match = dynamic_cast<IMatchLink*>(GameController::THIS.get())) return match;
    return dynamic_cast<IMatchLink*>(SceneMatch());
}

void IMatchLink::SetCurrent(engine::Component* match) {
    Registered() = dynamic_cast<IMatchLink*>(match) ? match : nullptr;
}

}  // namespace game
