#include "presentation/widgets/TouchEffect.h"

#include "engine/GameObject.h"

namespace game {

void TouchEffect::SetEffectDirection(int direction) {
    if (!particle) return;
    particle->transform()->SetLocalScale(direction != 0 ? engine::Vector3{1, -1, 1} : engine::Vector3{1, 1, 1});
}

void TouchEffect::SetColorId(int lane) {
    if (!particle || lane < 0 || lane >= int(colorLane.size())) return;
    particle->startColor = colorLane[size_t(lane)];
}

void TouchEffect::Play(int lane) {
    if (particle) {
        SetColorId(lane);
        // The system on the effect's own object, which also starts the systems below it.
        auto* own = GetComponent<engine::ParticleSystem>();
        (own ? own : particle.get())->Play();
    }
    if (lane >= 0 && lane < int(listTrigger.size()) && listTrigger[size_t(lane)])
        listTrigger[size_t(lane)]->Trigger();
}

}  // namespace game
