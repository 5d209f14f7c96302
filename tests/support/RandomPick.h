#pragma once
// Random walks over a scene pick their next object among those still alive.

#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace testing_support {

// One of the objects not yet destroyed, picked at random; none when all are gone.
inline engine::GameObject* PickLive(const std::vector<engine::Ref<engine::GameObject>>& objects, std::mt19937& rng) {
    std::vector<engine::GameObject*> live;
    for (const auto& r : objects)
        if (r) live.push_back(r.get());
    if (live.empty()) return nullptr;
    return live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng)];
}

}  // namespace testing_support
