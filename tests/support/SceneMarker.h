#pragma once
// An empty scene object at a local position, as the game scene marks its lane anchors, trigger
// lines and tap line; for fixtures and benchmarks that build the match's scene by hand.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace testing_support {

inline engine::Transform* Marker(const char* name, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

}  // namespace testing_support
