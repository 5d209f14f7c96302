#pragma once
// The character test's health bar: the test cannot be lost, so the bar never changes.

#include "chart/HealthBar.h"

namespace game {

class CharacterTestHealthBar : public engine::ComponentOf<CharacterTestHealthBar, HealthBar> {
public:
    void UpdateBar() override {}
};

}  // namespace game
