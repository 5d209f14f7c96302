#pragma once
// A second, whole-number health that a scripted stage carries next to the match's health bar.
// The stage's animations change it (AnimationTool's ChangePlayerHealth2 and SetPlayerHealth2);
// each value range fires its own event list, so the stage can show its damage states. At 0 the
// match's loss begins; a revive of the match fills it up again.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace game {

// One value range, ends included, and what it fires.
struct PlayerHealthChange {
    int minHealth = 0;
    int maxHealth = 0;
    engine::Event<> animationTrigger;
};

class PlayerHealth2 : public engine::ComponentOf<PlayerHealth2> {
public:
    // The one that started last.
    static inline engine::Ref<PlayerHealth2> ins;

    int maxHealth = 20;
    int currentHealth = 20;  // always within [0, maxHealth]
    std::vector<PlayerHealthChange> listHealthChangeTrigger;  // walked in order
    engine::Ref<engine::Text> txtCurrentHealth;  // optional; shows currentHealth - 1

    void Start() override;
    // Both change nothing unless a match is PLAYING; the value is clamped to [0, maxHealth] and
    // below 1 the match's loss starts.
    void Change(int delta);
    void SetHP(int hp);
    // Any state: the revive calls it.
    void RecoverFull();
    void ApplyHealthTriggers();

private:
    void Apply(int value);
};

}  // namespace game
