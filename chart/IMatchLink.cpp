#include "chart/IMatchLink.h"

#include "core/GameStatic.h"
#include "core/GameStatics.h"

namespace game {
namespace {

engine::Ref<engine::Component>& Registered() {
    static engine::Ref<engine::Component> match;
    return match;
}

}  // namespace

IMatchLink* IMatchLink::Current() {
    if (auto* match = dynamic_cast<IMatchLink*>(Registered().get())) return match;
    // GameStatic names the controller by its own type; its handle is enough to find it.
    if (GameStatic* statics = GameStatic::ins.get())
        return dynamic_cast<IMatchLink*>(engine::Object::Resolve(statics->gameController.handle()));
    return nullptr;
}

void IMatchLink::SetCurrent(engine::Component* match) {
    Registered() = dynamic_cast<IMatchLink*>(match) ? match : nullptr;
}

}  // namespace game
