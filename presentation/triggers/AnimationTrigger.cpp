/*
 * Sets the named trigger on each live animator that has it, unless the flashing-light setting
 * silences the name.
 */
#include "presentation/triggers/AnimationTrigger.h"

#include "core/Utils.h"
#include "menus/SettingController.h"

namespace game {

void AnimationTrigger::Trigger() {
    // The word counts anywhere in the name: "bigflash2" is held back, "Flash" is not.
    if (triggerName.find(kFlashWord) != std::string::npos && !SettingController::isFlashLightEnable()) return;
    for (const auto& animator : animators) {
        engine::Animator* a = animator.get();
        if (a && Utils::AnimatorHasParameter(triggerName, a)) a->SetTrigger(triggerName);
    }
}

}  // namespace game
