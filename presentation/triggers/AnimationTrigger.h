#pragma once
// Sets one trigger on a list of state machines. Triggers whose name holds "flash" are flashing
// lights: they stay off while the player has switched flashing lights off.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class AnimationTrigger : public engine::ComponentOf<AnimationTrigger, DoTrigger> {
public:
    static constexpr const char* kFlashWord = "flash";  // case-sensitive

    std::vector<engine::Ref<engine::Animator>> animators;
    std::string triggerName;

    // Machines that are gone or lack the trigger are passed over.
    void Trigger() override;
};

}  // namespace game
