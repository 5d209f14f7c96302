#pragma once
// One game mode's online leaderboard: its cached top players, loading them and posting the
// player's score. The records of the players are the cloud clients' (services/cloud/GamePlayer.h).

#include <functional>
#include <vector>

#include "core/GameMode.h"
#include "services/cloud/GamePlayer.h"

namespace game {

class IGameModeLeaderboard {
public:
    using Action = std::function<void()>;
    using PlayersAction = std::function<void(const std::vector<LeaderboardPlayer>&)>;

    virtual ~IGameModeLeaderboard() = default;
    virtual GameMode GetGameMode() const = 0;
    // The cached top players, highest score first; empty until loaded or posted to.
    virtual const std::vector<LeaderboardPlayer>& Players() const = 0;
    // From the cache when it holds players, else from the backend; either action may be none.
    virtual void LoadLeaderboard(PlayersAction onSuccess, Action onFailed) = 0;
    // Posts the score unless the stored best of the mode is at least as high, or the cached board
    // shows it would not enter; either action may be none.
    virtual void PostScore(int score, PlayersAction onSuccess, Action onFailed) = 0;
};

}  // namespace game
