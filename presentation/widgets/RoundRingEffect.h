#pragma once
// A ring burst of the ball-hop mode: it grows to seven times its size while it fades, then goes
// back to its pool.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/hop/Pool.h"

namespace game {

class RoundRingEffect : public engine::ComponentOf<RoundRingEffect> {
public:
    static constexpr float kEndScale = 7.0f;

    float time = 3.0f;
    engine::Ref<Pool> pool;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Init(Pool* pool, engine::Color colour);

private:
    void ResetPose();
    engine::SpriteRenderer* sprite() const { return GetComponent<engine::SpriteRenderer>(); }
    float elapsed_ = 0.0f;
    bool warnedNoPool_ = false;
};

}  // namespace game
