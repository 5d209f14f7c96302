#pragma once
// The replay button of the pause panel: the song starts over without its boosts.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class PauseGameUI : public engine::ComponentOf<PauseGameUI> {
public:
    ENGINE_OPERATIONS;

    void OnBtnReplayClick();

protected:
    engine::Routine ReplayRoutine();
};

}  // namespace game
