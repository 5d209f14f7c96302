#pragma once
// A challenge being played: what the activity bus carries of it when a goal breaks, and the two
// tests the run asks of it. The challenge model (progression/challenge/BaseChallenge.h) gives them
// their meaning.

#include <memory>

namespace game {

class IGameActivity;
class MatchRecorder;

class IChallenge {
public:
    virtual ~IChallenge() = default;
    // The goal being played can no longer be met by this live record.
    virtual bool IsBroke(const std::shared_ptr<MatchRecorder>& record) = 0;
    // The goal being played is met by a finished song (and passed by playing when it is).
    virtual bool Match(const std::shared_ptr<IGameActivity>& activity) = 0;
};

}  // namespace game
