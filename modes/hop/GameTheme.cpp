/*
 * Picks a theme colour and starts tweens that carry it to the backgrounds, road and platforms.
 * RandomTheme chooses an index and hands it to SetTheme, which records it as current before
 * starting the tweens.
 */
#include "modes/hop/GameTheme.h"

#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "modes/hop/HopModeConfig.h"

namespace game {

// A negative alpha means the colour keeps its own.
engine::Color GameTheme::GetColor(GameColor c, float alpha) { return {c.r, c.g, c.b, alpha < 0.0f ? c.a : alpha}; }

void GameTheme::RandomTheme() {
    const int count = static_cast<int>(HopModeConfig::themeColours.size());
    // Starting from the current index makes the loop draw at least once and repeat until the theme
    // differs, so the table needs two or more colours.
    int index = currentTheme;
    while (index == currentTheme) index = random(0, count);
    SetTheme(index);
}

// The index is used unchecked and must lie within themeColours, 0 to 3.
void GameTheme::SetTheme(int index) {
    currentTheme = index;
    currentGameColor = HopModeConfig::themeColours[static_cast<size_t>(index)];
    for (const auto& object : bgList)
        if (engine::GameObject* go = object.get()) SetColor(go, currentGameColor);
    for (const auto& m : roadShaderList)
        engine::tween::MaterialColorTo(m, "_TintColor", GetColor(currentGameColor, roadAlpha), tweenTime);
    const GameColor bright = currentGameColor.Scaled(platformColorFactor);
    for (const auto& m : platformShaderList)
        engine::tween::MaterialColorTo(m, "_Color", GetColor(bright, -1.0f), tweenTime);
}

void GameTheme::SetColor(engine::GameObject* object, GameColor colour) {
    const engine::Color c = GetColor(colour, -1.0f);
    // The three tests are independent, so an object with several of these components has each one
    // tweened.
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) engine::tween::ColorTo(sprite, c, tweenTime);
    if (auto* graphic = object->GetComponent<engine::Graphic>()) engine::tween::ColorTo(graphic, c, tweenTime);
    if (auto* quad = object->GetComponent<engine::QuadRenderer>()) {
        // The lambdas hold a Ref and test it on each use, because the quad may go away before the
        // tween ends.
        engine::Ref<engine::QuadRenderer> ref = quad;
        engine::tween::To([ref] { return ref ? ref->color : engine::Color::white(); },
                          [ref](engine::Color v) {
                              if (ref) ref->color = v;
                          },
                          c, tweenTime)
            .SetTarget(quad);
    }
}

}  // namespace game
