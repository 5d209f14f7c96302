#pragma once
// The lead-in that shows what caused a lost song before the match goes on to its revive offer or
// its loss. Each loss of health records the cause and, where there is one, the note or lane
// behind it; the cause recorded last picks the lead-in. The three note lead-ins blow up a copy of
// the offending note in slow motion; each plays the player's miss pose with a miss sound,
// refreshes the health bar and then runs the action it was given.

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

class BoxBase;
class GameController;

enum class GameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public engine::ComponentOf<PreGameOverController> {
public:
    static constexpr const char* kMissSound = "missnote1";
    static constexpr float kMissVolume = 0.1f;

    // The component of the current game scene; each new one replaces the previous.
    static inline engine::Ref<PreGameOverController> Instance;

    GameOverReason gameOverReason = GameOverReason::NONE;
    std::function<void()> onFinishPreGameOver;
    engine::Ref<BoxBase> missNoteTarget;
    engine::Ref<BoxBase> touchNoteTarget;
    int wrongTouchedLane = 0;

    void Awake() override;
    // A lead-in cut short (its object hidden or going) takes its note copy and tween with it.
    void OnDisable() override;

    // Plays the lead-in of the last recorded cause, then runs onFinish.
    void PreGameOver(std::function<void()> onFinish);

    virtual engine::Routine PlayAnimGameOverByMissNote();
    virtual engine::Routine PlayAnimGameOverDefault();
    virtual engine::Routine PlayAnimGameOverByWrongNote();
    virtual engine::Routine PlayAnimGameOverByTouchHurtNote();

    // The note copy a lead-in is blowing up, or none.
    engine::GameObject* currentCopy() const { return copy_.get(); }

protected:
    // The miss sound and the player's miss pose for that lane.
    void MissBeat(int lane);
    // Pulses the copy five times, then bursts it; the copy goes and `done_` is set at the end.
    void BlowUp(engine::GameObject* copy);
    // A copy of the note shown above everything else on the stage.
    engine::GameObject* CopyNote(const BoxBase& note, engine::Transform* parent);
    // The common end of the note lead-ins: the second miss beat, the bar, normal time, a second.
    engine::Routine FinishNoteLeadIn(int lane);
    void RunFinish();
    void DropCopy();

    bool done_ = true;
    engine::Ref<engine::GameObject> copy_;
    engine::Tween copyTween_;
    engine::Coroutine leadIn_;
};

// Raises the sorting order of every sprite in the object and below it.
void RaiseSpriteOrder(engine::GameObject* object, int by);

}  // namespace game
