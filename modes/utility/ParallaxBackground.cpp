/*
 * Shifts this layer each frame by a share of how far the match's background has moved since the
 * frame before. The background is found through GameStatic, in Start or later from LateUpdate, and
 * its last position is the baseline for the next step.
 */
#include "modes/utility/ParallaxBackground.h"

#include "core/GameStatic.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "match/GameController.h"

namespace game {

namespace {
GameController* CurrentMatch() {
    GameStatic* statics = GameStatic::ins.get();
    return statics ? statics->gameController.get() : nullptr;
}
}  // namespace

const engine::OperationTable* ParallaxBackground::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("SetValue", &ParallaxBackground::SetValue)});
    return &table;
}

void ParallaxBackground::Start() {
    FindBackground();
}

void ParallaxBackground::FindBackground() {
    GameController* match = CurrentMatch();
    engine::GameObject* background = match ? match->background.get() : nullptr;
    if (!background) return;
    background_ = background;
    // Taking the baseline here makes the first step zero, so the layer does not jump.
    lastPosition_ = background->transform()->position();
}

void ParallaxBackground::LateUpdate() {
    if (!CurrentMatch()) return;
    if (!background_) FindBackground();
    engine::GameObject* background = background_.get();
    if (!background) return;
    const engine::Vector3 now = background->transform()->position();
    // A step still under way (a frame shorter than the last) lands first, so no movement is lost.
    step_.Kill(true);
    // Read after the old step has landed, so the new one adds to its end point. With multiplier
    // 0.5, a background going from x 10 to 12 moves the layer by 1.
    engine::Vector3 to = transform()->position();
    to.x += (now.x - lastPosition_.x) * parallaxEffectMultiplier;
    to.y += (now.y - lastPosition_.y) * parallaxEffectMultiplier;
    step_ = engine::tween::Move(transform(), to, engine::Time::deltaTime);
    lastPosition_ = now;
}

}  // namespace game
