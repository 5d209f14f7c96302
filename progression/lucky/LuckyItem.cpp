/*
 * Runs an item's life: Init brings it out, OnActivate starts its timer, Update notices the time is
 * up, and End hides it for reuse. Two flags carry the state, since an item can be out, active,
 * both or neither. ParkingPoint is separate from that cycle and turns the health bar's place into
 * a world point.
 */
#include "progression/lucky/LuckyItem.h"

#include <cmath>

#include "chart/HealthBar.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "match/GameController.h"

namespace game {

bool LuckyItem::IsActivating() const {
    // A tap at second 20 with a time of 10 keeps the item active while the clock is below 30; at
    // 30 it is over.
    return activated && activationTime + info.timeActivating > engine::Time::realtimeSinceStartup;
}

void LuckyItem::Update() {
    if (activated && !IsActivating()) {
        // Cleared before the hook runs, so OnFinishActivating is called once per activation.
        activated = false;
        OnFinishActivating();
    }
}

void LuckyItem::End() {
    started = false;
    gameObject()->SetActive(false);
}

void LuckyItem::Init(const LuckyItemInfo& itemInfo) {
    info = itemInfo;
    started = true;
    // Lets a reused item be activated again. The old activationTime can stay, because IsActivating
    // looks at this flag first.
    activated = false;
    gameObject()->SetActive(true);
}

void LuckyItem::OnActivate() {
    // A second call while the flag is set must not restart the timer.
    if (activated) return;
    activated = true;
    activationTime = engine::Time::realtimeSinceStartup;
}

bool LuckyItem::IsTouched(float x, float y) const {
    const engine::Vector3 at = transform()->position();
    return std::fabs(x - at.x) <= offsetTouchX && std::fabs(y - at.y) <= offsetTouchY;
}

engine::Vector3 LuckyItem::ParkingPoint() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0.0f, 0.0f, 0.0f};
    // Fallback row without a bar: on a screen 1080 high, 540.
    float row = static_cast<float>(engine::Screen::height()) * 0.5f;
    GameController* match = GameController::THIS.get();
    if (HealthBar* bar = match ? match->healthBar.get() : nullptr) {
        // An overlay canvas's world is the screen; any other bar (a camera or world canvas, or a
        // stage's own bar of sprites) is seen through a camera.
        engine::Canvas* canvas = bar->GetComponentInParent<engine::Canvas>();
        engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        const engine::Camera* eye = camera;
        // With no eye the bar's position is taken directly as screen coordinates.
        if (root && root->renderMode == engine::RenderMode::ScreenSpaceOverlay) eye = nullptr;
        else if (root && root->worldCamera) eye = root->worldCamera.get();
        row = engine::RectTransformUtility::WorldToScreenPoint(eye, bar->transform()->position()).y;
    }
    engine::Vector3 point =
        camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), row, 0.0f});
    // Drops the depth the conversion gave, so the point lies at z 0.
    point.z = 0.0f;
    return point;
}

}  // namespace game
