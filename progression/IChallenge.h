#pragma once
// A challenge being played: what the activity bus carries of it when a goal breaks. The challenge
// model gives it its tests.

namespace game {

class IChallenge {
public:
    virtual ~IChallenge() = default;
};

}  // namespace game
