#pragma once
// The lead-in that shows what caused a lost song. This is the part of it that the causes record
// into: each loss of health sets the reason and, where there is one, the note or lane behind it.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class BoxBase;

enum class GameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public engine::ComponentOf<PreGameOverController> {
  public:
    // The component of the current game scene; each new one replaces the previous.
    static inline engine::Ref<PreGameOverController> Instance;

    GameOverReason gameOverReason = GameOverReason::NONE;
    engine::Ref<BoxBase> missNoteTarget;
    engine::Ref<BoxBase> touchNoteTarget;
    int wrongTouchedLane = 0;

    void Awake() override;
};

}  // namespace game
