#pragma once
// The health bar of the two-player match: it shows the first player's health share and the two
// players' shares as texts. The match's own health changes never move it (nobody loses in this
// mode); only UpdateBar(share) does, after each hit and wrong tap.

#include <string>

#include "chart/HealthBar.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class TwoJondalHealthBar : public engine::ComponentOf<TwoJondalHealthBar, HealthBar> {
  public:
    engine::Ref<engine::Text> txtPlayerHealth;
    engine::Ref<engine::Text> txtOpponentHealth;

    void Start() override;

    void UpdateBar() override {}
    void Decrease(float) override {}
    void Increase(int) override {}
    void Decrease(float, int) override {}

    // Fill and slider move to the share; the icons show who is losing (at 0.25 or less the first
    // player, at 0.75 or more the second) and the texts the two shares.
    void UpdateBar(float share);
    // The share kept to two decimals (a half to the even digit) and the other player's 1 - that,
    // so the two texts always add up to 1.00.
    void UpdateHealthText(float share);
    static std::string ShareText(double value);
};

}  // namespace game
