/*
 * Keeps a whole-number health and turns its changes into range events, a label and, below 1, the
 * start of the match's loss. Change and SetHP both end in Apply, which clamps first, then
 * notifies, then tests for the loss. RecoverFull bypasses Apply and so needs no running match.
 */
#include "modes/scripted/PlayerHealth2.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"

namespace game {

void PlayerHealth2::Start() {
    ins = this;
    // Fires the events for the starting value too, so the stage and label match it before the
    // first change.
    ApplyHealthTriggers();
}

void PlayerHealth2::Change(int delta) {
    GameController* match = SceneMatch();
    if (!match || !match->isPlaying()) return;
    engine::Debug::Log("ChangePlayerHealth2 " + std::to_string(delta));
    Apply(currentHealth + delta);
}

void PlayerHealth2::SetHP(int hp) {
    GameController* match = SceneMatch();
    if (!match || !match->isPlaying()) return;
    Apply(hp);
}

void PlayerHealth2::Apply(int value) {
    // The inner max keeps the upper bound from dropping below 0, which std::clamp requires. Health
    // 3 with a delta of -5 gives -2, stored as 0.
    currentHealth = std::clamp(value, 0, std::max(0, maxHealth));
    ApplyHealthTriggers();
    if (currentHealth < 1)
        if (GameController* match = SceneMatch()) match->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
    currentHealth = maxHealth;
    ApplyHealthTriggers();
}

void PlayerHealth2::ApplyHealthTriggers() {
    // Ranges may overlap: each one that holds the value fires.
    for (PlayerHealthChange& range : listHealthChangeTrigger)
        if (range.minHealth <= currentHealth && currentHealth <= range.maxHealth) range.animationTrigger.Invoke();
    if (engine::Text* text = txtCurrentHealth.get()) text->text = std::to_string(currentHealth - 1);
}

}  // namespace game
