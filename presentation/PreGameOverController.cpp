#include "presentation/PreGameOverController.h"

#include "core/GameStatics.h"

namespace game {

namespace {
const bool kResetRegistered = (RegisterStaticReset([] { PreGameOverController::Instance = nullptr; }), true);
}  // namespace

void PreGameOverController::Awake() {
    Instance = this;
}

}  // namespace game
