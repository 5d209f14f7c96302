#pragma once
// A horizontal sway between -range and +range, with a random phase and direction drawn each
// time the object is enabled: MovingLoop moves a world object, MovingLopUI an interface element
// by its anchored position. Only x changes.

#include "engine/Component.h"

namespace game {

// The sway's fields and maths, shared by both kinds.
class SwayBase : public engine::Component {
public:
    float range = 3.0f;
    float speed = 2.0f;

    // Draws a new phase and direction.
    void OnEnable() override;
    // x at game time `time`.
    float XAt(float time) const;

private:
    float phase_ = 0.0f;
};

class MovingLoop : public engine::ComponentOf<MovingLoop, SwayBase> {
public:
    void Update() override;
};

class MovingLopUI : public engine::ComponentOf<MovingLopUI, SwayBase> {
public:
    void Update() override;
};

}  // namespace game
