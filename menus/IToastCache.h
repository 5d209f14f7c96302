#pragma once
// Where a toast hands its scene object back once it has gone.

namespace engine {
class GameObject;
}

namespace game {

class IToastCache {
public:
    virtual ~IToastCache() = default;
    virtual void backToCache(engine::GameObject* object) = 0;
};

}  // namespace game
