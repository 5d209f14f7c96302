#pragma once
// One game mode's leaderboard as the result and game-over panels see it: the loaded top players
// and the posting of the player's score.

#include <functional>
#include <string>
#include <vector>

namespace game {

struct LeaderboardPlayer {
    std::string name;
    int score = 0;
};

class IGameModeLeaderboard {
public:
    using Action = std::function<void()>;

    virtual ~IGameModeLeaderboard() = default;
    // The loaded top players, highest score first; empty until the board has been loaded.
    virtual const std::vector<LeaderboardPlayer>& Players() const = 0;
    // Posts the score unless the stored best of the mode is at least as high, or the loaded list
    // shows it would not enter; either action may be none.
    virtual void PostScore(int score, Action onSuccess, Action onFailure) = 0;
};

}  // namespace game
