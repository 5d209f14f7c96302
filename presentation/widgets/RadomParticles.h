#pragma once
// Switches on one of several effect objects, chosen at random, when it is created.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"

namespace game {

class RadomParticles : public engine::ComponentOf<RadomParticles> {
public:
    std::vector<engine::Ref<engine::GameObject>> gos;

    void Awake() override {
        if (gos.empty()) return;
        if (engine::GameObject* go = gos[size_t(engine::Random::Range(0, int(gos.size())))].get()) go->SetActive(true);
    }
};

}  // namespace game
