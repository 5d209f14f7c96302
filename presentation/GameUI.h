#pragma once
// The in-song HUD of the game scene, as far as the match controller drives it: the score line,
// the start countdown, and hiding and restoring the play area around the intro animations. The
// HUD's own panels, texts and buttons build on this.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class GameUI : public engine::ComponentOf<GameUI> {
  public:
    // HUD parts shown during play (the health bar, the time bar and other widgets).
    std::vector<engine::Ref<engine::GameObject>> listStartGame;

    // Rewrites the score line; the match calls it after every score, miss or speed change.
    virtual void UpdateScoreInfo() {}
    // The countdown before play begins.
    virtual void StartGameCount() {}
    // Before the intro animations: the play area is hidden.
    virtual void StartAnimation();
    // When the intro animations end or are skipped: the play area comes back.
    virtual void EndAnimation();
};

}  // namespace game
