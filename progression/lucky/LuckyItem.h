#pragma once
// A lucky item on the field: made (or reused) by its controller, out until it is tapped or leaves,
// then active for its kind's time in real seconds, then hidden and free for reuse. While active it
// adds to the match's score factor and may hold health losses back (LuckyItemManager asks).
//
// Both kinds park at the right edge of the screen on the health bar's row once tapped: the bar's
// screen row, not its world height read as pixels, which would put them at the bottom edge.

#include "engine/Component.h"
#include "engine/Math.h"
#include "progression/lucky/LuckyItemInfo.h"

namespace game {

class LuckyItem : public engine::ComponentOf<LuckyItem> {
public:
    float offsetTouchX = 2.0f;  // half width of the touch box, world units
    float offsetTouchY = 2.0f;  // half height
    LuckyItemInfo info;
    bool started = false;    // out: shown, moving, touchable
    bool activated = false;  // tapped and not yet finished
    float activationTime = 0.0f;  // real time since start-up of the tap

    bool IsStarted() const { return started; }
    bool IsActivating() const;
    float ScoreBoostRate() const { return info.scoreBoostRate; }
    bool IsNotLoseHpWhenTouchWrong() const { return info.isNotLoseHpWhenTouchWrong; }
    bool IsNoteLoseHpWhenMissNote() const { return info.isNotLoseHPWhenMissNote; }

    void Update() override;

    virtual void End();
    virtual bool CanActivate() { return true; }
    virtual void Init(const LuckyItemInfo& itemInfo);
    virtual void OnActivate();
    virtual void OnFinishActivating() {}
    // A world point within the touch box, edges included.
    bool IsTouched(float x, float y) const;

    // Where tapped items park: the world point of the screen's right edge on the health bar's
    // screen row (the middle of the screen without a bar).
    static engine::Vector3 ParkingPoint();
};

}  // namespace game
