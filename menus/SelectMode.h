#pragma once
// The difficulty picker of mode select, the song rows and the week select: one difficulty shown
// at a time, arrows stepping easy → normal → hard → easy, and a lock over HARD while its owner says
// HARD is locked. A tap on a locked HARD runs the owner's action; the picker itself never writes
// the play state.

#include <functional>
#include <vector>

#include "core/GameMode.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class SelectMode : public engine::ComponentOf<SelectMode> {
public:
    ENGINE_OPERATIONS;
    Difficulty currentDifficultMode = Difficulty::normal;
    std::vector<engine::Ref<engine::GameObject>> listDifficultMode;  // one per difficulty, by value
    engine::Ref<engine::GameObject> iconLock;                        // over HARD while it is locked
    std::function<void()> onClickCurrentMode;                        // the owner's answer to a locked HARD
    bool hardModeUnlocked = false;

    void Start() override;
    void NextMode();
    void PreviousMode();
    void OnClickCurrentMode();
    void SetStatus(bool unlocked);

private:
    void Step(int by);
    void Refresh();
};

}  // namespace game
