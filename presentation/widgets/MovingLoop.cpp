#include "presentation/widgets/MovingLoop.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SwayBase::OnEnable() {
    // A speed of 0 would make the phase infinite and x not a number; it simply stands still.
    phase_ = speed != 0.0f ? engine::Random::value() / speed : 0.0f;
    if (engine::Random::value() <= 0.5f) speed = -speed;
}

float SwayBase::XAt(float time) const {
    float t = (std::cos((time + phase_) * speed) + 1.0f) / 2.0f;
    return engine::Mathf::LerpUnclamped(-range, range, t);
}

void MovingLoop::Update() {
    engine::Vector3 p = transform()->position();
    p.x = XAt(engine::Time::time);
    transform()->SetPosition(p);
}

void MovingLopUI::Update() {
    auto* rect = gameObject()->transformAs<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 p = rect->anchoredPosition();
    p.x = XAt(engine::Time::time);
    rect->SetAnchoredPosition(p);
}

}  // namespace game
