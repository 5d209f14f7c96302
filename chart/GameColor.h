#pragma once
// A colour of the ball-hop theme.

namespace game {

struct GameColor {
    GameColor() = default;
    GameColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    // Darker or lighter by `factor`; alpha stays.
    GameColor Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};

}  // namespace game
